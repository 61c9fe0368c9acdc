/*
 * Answers point and ray queries from one shared walk over the slots, which passes on live
 * colliders whose layer bit is in the mask. Matches are collected together with their slot's
 * Order, sorted, then stripped down to the plain results, so the position of a slot in the array
 * does not decide the outcome. Raycast is the first entry of RaycastAll.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics2D.h"

#include <algorithm>

// The physics queries: they read the boxes as they are now, not as the last step saw them.

namespace Engine {

namespace {

// Where the ray first meets the box within [0, distance], by slabs; nothing when it
// misses. `direction` has unit length.
std::optional<float> RayEntry(Vec2 origin, Vec2 direction, float distance, const Bounds& box)
{
    // Starting at 0 makes an origin inside the box a hit at distance 0.
    float near = 0.0f;
    float far = distance;
    const float origins[2] = { origin.x, origin.y };
    const float directions[2] = { direction.x, direction.y };
    const float mins[2] = { box.MinX, box.MinY };
    const float maxs[2] = { box.MaxX, box.MaxY };
    for (int axis = 0; axis < 2; ++axis) {
        // A ray parallel to this axis would divide by zero; it can hit only if it already lies
        // between the two sides, edges included.
        if (directions[axis] == 0.0f) {
            if (origins[axis] < mins[axis] || origins[axis] > maxs[axis]) {
                return std::nullopt;
            }
            continue;
        }
        float t1 = (mins[axis] - origins[axis]) / directions[axis];
        float t2 = (maxs[axis] - origins[axis]) / directions[axis];
        if (t1 > t2) {
            std::swap(t1, t2);
        }
        // From (0, 0) along (1, 0), a box with x 2..4 and y -1..1 gives t1 = 2 and t2 = 4, so the
        // entry is 2.
        near = std::max(near, t1);
        far = std::min(far, t2);
        if (near > far) {
            return std::nullopt;
        }
    }
    return near;
}

} // namespace

template <typename Visit> void Physics2D::ForEachLiveInMask(LayerMask layerMask, Visit&& visit) const
{
    for (const Slot& slot : _slots) {
        if (slot.Collider && slot.Live && (layerMask & LayerBit(slot.Collider->GetGameObject().GetLayer()))) {
            visit(slot, *slot.Collider);
        }
    }
}

std::vector<BoxCollider*> Physics2D::OverlapPoint(Vec2 point, LayerMask layerMask) const
{
    std::vector<std::pair<std::uint32_t, BoxCollider*>> found;
    ForEachLiveInMask(layerMask, [&](const Slot& slot, BoxCollider& collider) {
        if (collider.GetWorldBounds().Contains(point)) {
            found.emplace_back(slot.Order, &collider);
        }
    });
    std::sort(found.begin(), found.end());
    std::vector<BoxCollider*> colliders;
    colliders.reserve(found.size());
    for (const auto& entry : found) {
        colliders.push_back(entry.second);
    }
    return colliders;
}

std::vector<RaycastHit> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask layerMask) const
{
    std::vector<std::pair<std::uint32_t, RaycastHit>> found;
    const float length = direction.Length();
    // The negated test also turns away a NaN distance, which `distance < 0` would let through.
    if (length == 0.0f || !(distance >= 0.0f)) {
        return {};
    }
    // With unit length, t is a world distance: (3, 4) becomes (0.6, 0.8).
    const Vec2 unit = direction / length;
    ForEachLiveInMask(layerMask, [&](const Slot& slot, BoxCollider& collider) {
        if (const auto t = RayEntry(origin, unit, distance, collider.GetWorldBounds())) {
            found.emplace_back(slot.Order, RaycastHit { &collider, origin + unit * *t, *t });
        }
    });
    // Order settles ties, such as two boxes that both contain the origin and so both hit at 0.
    std::sort(found.begin(), found.end(), [](const auto& l, const auto& r) {
        return l.second.Distance != r.second.Distance ? l.second.Distance < r.second.Distance : l.first < r.first;
    });
    std::vector<RaycastHit> hits;
    hits.reserve(found.size());
    for (const auto& entry : found) {
        hits.push_back(entry.second);
    }
    return hits;
}

std::optional<RaycastHit> Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layerMask) const
{
    auto hits = RaycastAll(origin, direction, distance, layerMask);
    if (hits.empty()) {
        return std::nullopt;
    }
    return hits.front();
}

} // namespace Engine
