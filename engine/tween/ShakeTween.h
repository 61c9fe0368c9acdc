#pragma once

#include "engine/tween/TransformAccess.h"
#include "engine/tween/ValueTween.h"

namespace Engine {

class Random;

// Jerks a value between random offsets about its start and back to rest at the start.
// The offsets are drawn from the world's generator as the tween reaches them, so a
// seed replays the same shake.
class ShakeTween final : public Tween {
public:
    // vibrato: offsets per second (at least two per shake, the last one the start);
    // randomness 0..180: degrees by which each offset's direction may stray from the
    // opposite of the previous one; fadeOut: offsets shrink toward the end.
    ShakeTween(const Object& target, TransformAccess accessor, Random& random, Vec2 strength, double duration,
        int vibrato, float randomness, bool fadeOut);

protected:
    void Begin() override;
    void Apply(float progress) override;
    void Rewind() override;

private:
    // Moves on to the offset numbered `point` (1-based; the last is zero).
    void DrawPoint(int point);

    TransformAccess _accessor;
    Random& _random;
    Vec2 _strength;
    int _points;
    float _randomness;
    bool _fadeOut;
    Vec2 _start;
    int _point = 0; // the segment runs from offset _point - 1 (_from) to _point (_to)
    float _angle = 0.0f;
    Vec2 _from;
    Vec2 _to;
};

} // namespace Engine
