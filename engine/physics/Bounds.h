#pragma once

#include "engine/core/Vec2.h"

namespace Engine {

// An axis-aligned box in world units. Boxes that only share an edge do not overlap; a
// point on the edge is inside.
struct Bounds {
    float MinX = 0.0f;
    float MinY = 0.0f;
    float MaxX = 0.0f;
    float MaxY = 0.0f;

    static Bounds FromCenter(Vec2 center, Vec2 size)
    {
        return { center.x - size.x * 0.5f, center.y - size.y * 0.5f, center.x + size.x * 0.5f,
            center.y + size.y * 0.5f };
    }

    Vec2 Center() const { return { (MinX + MaxX) * 0.5f, (MinY + MaxY) * 0.5f }; }
    Vec2 Size() const { return { MaxX - MinX, MaxY - MinY }; }
    bool Contains(Vec2 p) const { return p.x >= MinX && p.x <= MaxX && p.y >= MinY && p.y <= MaxY; }
    bool Overlaps(const Bounds& o) const { return MinX < o.MaxX && o.MinX < MaxX && MinY < o.MaxY && o.MinY < MaxY; }
};

} // namespace Engine
