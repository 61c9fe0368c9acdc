#pragma once

#include "engine/core/Component.h"
#include "game/battle/core/MatchFlow.h"

namespace Engine::UI {
class Text;
}

namespace Game::Match {

// The match clock on its text: counts whole seconds from the start of play, shows the
// countdown, starts fever and ends the match on time. It runs on behind any popup.
class TimeView : public Engine::Component, public Battle::ITimeView {
public:
    static constexpr const char* StartText = "4:00";

    void Awake() override;
    // Starts the clock; once per match.
    void Restart() override;
    // Adds the seconds played to the play-time record, once per match.
    void RecordTime() override;

    void StartFiverMode();
    void GameOver();
    int TotalSeconds() const { return _totalSeconds; }

private:
    Engine::Routine TimeCheckRoutine();

    Engine::UI::Text* _timeText = nullptr;
    int _totalSeconds = 0;
    bool _started = false;
};

} // namespace Game::Match
