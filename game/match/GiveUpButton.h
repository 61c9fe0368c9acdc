#pragma once

#include "engine/core/Component.h"

namespace Game::Match {

// The pause popup's give-up: the match is recorded as lost at once (one loss per
// match, none once it is over) and the give-up popup asks whether to leave.
class GiveUpButton : public Engine::Component {
public:
    void Awake() override;
    void OnButtonClicked();
};

} // namespace Game::Match
