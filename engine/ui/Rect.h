#pragma once

#include "engine/core/Vec2.h"

namespace Engine::UI {

// An axis-aligned rectangle by its two corners; Min holds the smaller coordinates.
struct Rect {
    Vec2 Min;
    Vec2 Max;

    constexpr float Width() const { return Max.x - Min.x; }
    constexpr float Height() const { return Max.y - Min.y; }
    constexpr Vec2 Size() const { return Max - Min; }
    constexpr Vec2 Center() const { return (Min + Max) * 0.5f; }
    // Edges included, so two cells that share an edge both contain a point on it.
    constexpr bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace Engine::UI
