#include "engine/tween/PunchTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

PunchTween::PunchTween(
    const Object& target, TransformAccess accessor, Vec2 strength, double duration, int vibrato, float elasticity)
    : Tween(target, duration)
    , _accessor(accessor)
    , _strength(strength)
    , _vibrato(std::max(1, vibrato))
    , _elasticity(std::clamp(elasticity, 0.0f, 1.0f))
{
    SetEase(Ease::Linear);
}

void PunchTween::Begin()
{
    _start = _accessor.Get();
}

void PunchTween::Apply(float progress)
{
    // The envelope stays full up to the first outward peak, so the kick reaches the
    // whole strength once, then falls linearly to zero at the end.
    const float firstPeak = 1.0f / (4.0f * static_cast<float>(_vibrato));
    const float envelope = std::min(1.0f, (1.0f - progress) / (1.0f - firstPeak));
    float swing = std::sin(2.0f * std::numbers::pi_v<float> * static_cast<float>(_vibrato) * progress);
    if (swing < 0.0f) {
        swing *= _elasticity;
    }
    _accessor.Set(_start + _strength * (swing * envelope));
}

} // namespace Engine
