/*
 * Shakes a value along straight segments between random points around its start. Apply turns
 * progress into a segment, draws points until that segment's end exists, then interpolates; the
 * last point is zero, so the shake ends at the start.
 */
#include "engine/tween/ShakeTween.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

ShakeTween::ShakeTween(const Object& target, TransformAccess accessor, Random& random, Vec2 strength, double duration,
    int vibrato, float randomness, bool fadeOut)
    : Tween(target, duration)
    , _accessor(accessor)
    , _random(random)
    , _strength(strength)
    , _points(std::max(2, static_cast<int>(std::lround(static_cast<double>(vibrato) * duration))))
    , _randomness(std::clamp(randomness, 0.0f, 180.0f))
    , _fadeOut(fadeOut)
{
    SetEase(Ease::Linear);
}

void ShakeTween::Begin()
{
    _start = _accessor.Get();
    Rewind();
}

void ShakeTween::Rewind()
{
    _point = 0;
    _to = Vec2 {};
}

void ShakeTween::DrawPoint(int point)
{
    _from = _to;
    _point = point;
    if (point == _points) {
        _to = Vec2 {};
        return;
    }
    // Each later angle turns about half a circle from the previous one, so points must be drawn in
    // order.
    _angle = point == 1 ? _random.Range(0.0f, 360.0f) : _angle + 180.0f + _random.Range(-_randomness, _randomness);
    // With five points the fading scales are 1, 0.75, 0.5 and 0.25, then rest.
    const float scale = _fadeOut ? 1.0f - static_cast<float>(point - 1) / static_cast<float>(_points - 1) : 1.0f;
    const float radians = _angle * std::numbers::pi_v<float> / 180.0f;
    _to = { std::cos(radians) * _strength.x * scale, std::sin(radians) * _strength.y * scale };
}

void ShakeTween::Apply(float progress)
{
    const float along = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(_points);
    // At progress 1 the cap keeps the last segment, with an interpolation share of 1.
    const int segment = std::min(_points - 1, static_cast<int>(along));
    if (segment + 1 < _point) {
        // Played backward (yo-yo): start a fresh shake from rest.
        Rewind();
    }
    while (_point < segment + 1) {
        DrawPoint(_point + 1);
    }
    _accessor.Set(_start + Lerp(_from, _to, along - static_cast<float>(segment)));
}

} // namespace Engine
