#pragma once

#include "engine/tween/TransformAccess.h"
#include "engine/tween/ValueTween.h"

namespace Engine {

// Kicks a value toward start + strength and lets it swing back and forth about the
// start, dying away linearly to rest exactly at the start.
class PunchTween final : public Tween {
public:
    // vibrato: full swings over the duration (at least 1); elasticity 0..1: how far a
    // swing goes past the start on the way back, as a share of the outward swing.
    PunchTween(
        const Object& target, TransformAccess accessor, Vec2 strength, double duration, int vibrato, float elasticity);

protected:
    void Begin() override;
    void Apply(float progress) override;

private:
    TransformAccess _accessor;
    Vec2 _strength;
    int _vibrato;
    float _elasticity;
    Vec2 _start;
};

} // namespace Engine
