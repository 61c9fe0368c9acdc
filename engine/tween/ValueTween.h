#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace Engine {

// How a tween reads and writes one value of its target. The target's life is checked
// before every call, so the functions may hold plain pointers into it.
template <typename T> struct Accessor {
    std::function<T()> Get;
    std::function<void(T)> Set;
};

// Exact at both ends: Lerp(a, b, 0) == a and Lerp(a, b, 1) == b.
inline float Lerp(float a, float b, float t)
{
    return a * (1.0f - t) + b * t;
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t)
{
    return { Lerp(a.x, b.x, t), Lerp(a.y, b.y, t) };
}
inline Color Lerp(const Color& a, const Color& b, float t)
{
    return { Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t) };
}

// The goal of a relative tween: start + offset.
inline float Offset(float start, float by)
{
    return start + by;
}
inline Vec2 Offset(Vec2 start, Vec2 by)
{
    return start + by;
}
inline Color Offset(const Color& start, const Color& by)
{
    return { start.r + by.r, start.g + by.g, start.b + by.b, start.a + by.a };
}

// Tweens a value from its start to its end along the eased progress. `Access` reads
// and writes it (Get, Set); the transform's own accessors are plain calls.
template <typename T, typename Access = Accessor<T>> class ValueTween final : public Tween {
public:
    ValueTween(const Object& target, Access accessor, T value, double duration)
        : Tween(target, duration)
        , _accessor(std::move(accessor))
        , _value(value)
    {
    }

protected:
    void Begin() override
    {
        const T current = _accessor.Get();
        const T given = IsRelative() ? Offset(current, _value) : _value;
        _start = IsFrom() ? given : current;
        _end = IsFrom() ? current : given;
    }

    void Apply(float progress) override { _accessor.Set(Lerp(_start, _end, progress)); }

private:
    Access _accessor;
    T _value;
    T _start {};
    T _end {};
};

} // namespace Engine
