/*
 * Moves the shine band of the Image on the same object by deriving its position from the clock
 * time since Play, so no per-frame progress is kept.
 */
#include "engine/ui/ShineEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"

#include <cmath>

namespace Engine::UI {

void ShineEffect::OnEnable()
{
    if (PlayOnEnable) {
        Play();
    }
}

void ShineEffect::OnDisable()
{
    Stop();
}

void ShineEffect::Play()
{
    _playing = true;
    _startTime = GetWorld().GetClock().Time();
    Show(true, 0.0f);
}

void ShineEffect::Stop()
{
    _playing = false;
    Show(false, 0.0f);
}

void ShineEffect::Update()
{
    if (!_playing) {
        return;
    }
    const double period = static_cast<double>(Duration) + static_cast<double>(Interval);
    // A negative Interval can bring the period to zero, where fmod gives NaN.
    if (Duration <= 0.0f || period <= 0.0) {
        Show(false, 0.0f);
        return;
    }
    // With Duration 0.6 and Interval 1.0 the period is 1.6: 2.0 seconds after Play, into is 0.4
    // and the position about 0.67.
    const double into = std::fmod(GetWorld().GetClock().Time() - _startTime, period);
    if (into < Duration) {
        Show(true, static_cast<float>(into / Duration));
    } else {
        Show(false, 0.0f); // resting between sweeps
    }
}

void ShineEffect::Show(bool on, float position)
{
    if (Image* image = GetComponent<Image>()) {
        image->ShineOn = on;
        image->ShinePosition = position;
    }
}

} // namespace Engine::UI
