#pragma once

#include "engine/core/Component.h"

namespace Engine::UI {

// Sweeps a light band across the Image on its object: one sweep takes Duration
// seconds, then the band rests for Interval seconds, and again while playing.
class ShineEffect : public Component {
public:
    float Duration = 0.6f;
    float Interval = 1.0f;
    bool PlayOnEnable = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Play();
    void Stop();
    bool IsPlaying() const { return _playing; }

private:
    void Show(bool on, float position);

    bool _playing = false;
    double _startTime = 0.0;
};

} // namespace Engine::UI
