#pragma once

#include "engine/core/Component.h"

namespace Game::Match {

// The lobby's play button: with energy left it loads the matching scene at once,
// otherwise it shows the no-energy message. The energy is spent by the match itself.
class PlayButton : public Engine::Component {
public:
    static constexpr int NoEnergyTextId = 6005;

    void Awake() override;
    void OnButtonClicked();
};

} // namespace Game::Match
