#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Screens {

// The lobby's intro, played once per run: the title comes in, then "touch to start"
// loops (at LoopAt the playhead jumps back to LoopStart) until the player taps, which
// jumps to RestartAt; at Length the intro finishes and its object goes. The title's
// canvas group fades in over the first second and out from RestartAt.
class LobbyTimeline : public Engine::Component {
public:
    float LoopStart = 8.067f;
    float LoopAt = 12.0f;
    float RestartAt = 14.57f;
    float Length = 16.0f;

    // The tap, and the end.
    Engine::Event<> Restarted;
    Engine::Event<> Finished;

    void Awake() override;
    void Start() override;
    void Update() override;

    // A timeline signal: back to the loop's start unless the player has tapped.
    void LoopTimeline();
    // The player's tap.
    void RestartTimeline();
    void FinishTimeline();

    double Time() const { return _time; }
    bool IsTapped() const { return _tapped; }
    bool IsPlaying() const { return _playing; }

private:
    void Draw();

    double _time = 0.0;
    bool _tapped = false;
    bool _playing = true;
};

} // namespace Screens
