#pragma once

#include "engine/core/Component.h"

namespace Game::Match {

// A side's name, score and tier on the battle's info bar: the player's (`isMe`), or
// the bot the opponent poses as once it is readied. A guest has no name to show.
class PlayerInfoView final : public Engine::Component {
public:
    bool isMe = true;

    void Update() override;
    bool IsShown() const { return _shown; }

private:
    bool _shown = false;
};

} // namespace Game::Match
