#pragma once

#include "engine/core/Component.h"

namespace Game::Match {

// Back to the lobby from the result; the gold was paid when the box opened.
class ClaimButton : public Engine::Component {
public:
    void Awake() override;
    void OnButtonClicked();
};

} // namespace Game::Match
