#pragma once

#include "engine/core/Component.h"

namespace Game::Match {

// Another match after a loss, through the matching scene; refused like the play
// button when no energy is left.
class RematchingButton : public Engine::Component {
public:
    void Awake() override;
    void OnButtonClicked();
};

} // namespace Game::Match
