#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Random;
}

namespace Game::Match {

// The matching scene's driver: a wait of 5 to 7 seconds, drawn when the scene starts,
// then the battle scene. The opponent is not chosen here; the wait is for show.
class MatchingManager : public Engine::Component {
public:
    static constexpr float MinWait = 5.0f;
    static constexpr float MaxWait = 7.0f;

    void Start() override;
    // The drawn wait; valid from Start on.
    double WaitSeconds() const { return _waitSeconds; }

private:
    Engine::Routine MatchingRoutine();

    double _waitSeconds = 0;
};

} // namespace Game::Match
