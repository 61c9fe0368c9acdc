#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <numbers>

namespace Engine {

namespace {

Vec2 Rotate(Vec2 v, float degrees)
{
    if (degrees == 0.0f) {
        return v;
    }
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return { v.x * c - v.y * s, v.x * s + v.y * c };
}

} // namespace

Transform* Transform::GetParent() const
{
    GameObject* parent = _owner.GetParent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetLocalPosition(Vec2 position)
{
    if (position != _localPosition) {
        _localPosition = position;
        Invalidate();
    }
}

void Transform::SetLocalRotation(float degrees)
{
    if (degrees != _localRotation) {
        _localRotation = degrees;
        Invalidate();
    }
}

void Transform::SetLocalScale(Vec2 scale)
{
    if (scale != _localScale) {
        _localScale = scale;
        Invalidate();
    }
}

void Transform::Invalidate()
{
    // Below a stale node everything is stale already.
    if (_worldStale) {
        return;
    }
    _worldStale = true;
    ++_worldRevision;
    NotifyWatcher();
    for (std::size_t i = 0; i < _owner.GetChildCount(); ++i) {
        _owner.GetChild(i).GetTransform().Invalidate();
    }
}

const Transform::WorldValues& Transform::Recompute() const
{
    // A root sits in the world as if under a parent that neither moves, turns nor scales.
    static constexpr WorldValues Identity {};
    const Transform* parent = GetParent();
    const WorldValues& up = parent ? parent->World() : Identity;
    // Worked out in a local and stored in one go: a child reads these right after, and
    // wide loads from narrow stores would wait for them to reach the cache.
    WorldValues w;
    if (_localRotation == 0.0f && up.xy == 0.0f && up.yx == 0.0f) {
        // Nothing turns on the way up: the matrix stays diagonal.
        w.xx = up.xx * _localScale.x;
        w.yy = up.yy * _localScale.y;
        w.Position = { up.xx * _localPosition.x + up.Position.x, up.yy * _localPosition.y + up.Position.y };
    } else {
        // The local matrix: rotation after scale, then the offset.
        const Vec2 xAxis = Rotate({ _localScale.x, 0.0f }, _localRotation);
        const Vec2 yAxis = Rotate({ 0.0f, _localScale.y }, _localRotation);
        w.xx = up.xx * xAxis.x + up.xy * xAxis.y;
        w.yx = up.yx * xAxis.x + up.yy * xAxis.y;
        w.xy = up.xx * yAxis.x + up.xy * yAxis.y;
        w.yy = up.yx * yAxis.x + up.yy * yAxis.y;
        w.Position = { up.xx * _localPosition.x + up.xy * _localPosition.y + up.Position.x,
            up.yx * _localPosition.x + up.yy * _localPosition.y + up.Position.y };
    }
    w.Rotation = up.Rotation + _localRotation;
    w.Scale = Vec2::Scale(up.Scale, _localScale);
    _world = w;
    _worldStale = false;
    return _world;
}

Vec2 Transform::TransformPoint(Vec2 local) const
{
    const WorldValues& w = World();
    return { w.xx * local.x + w.xy * local.y + w.Position.x, w.yx * local.x + w.yy * local.y + w.Position.y };
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const
{
    const WorldValues& w = World();
    // Most parents neither turn nor scale: then the way back is one subtraction.
    if (w.xx == 1.0f && w.yy == 1.0f && w.xy == 0.0f && w.yx == 0.0f) {
        return world - w.Position;
    }
    const float determinant = w.xx * w.yy - w.xy * w.yx;
    if (determinant == 0.0f) {
        return InverseThroughLevels(world);
    }
    const Vec2 d = world - w.Position;
    return { (w.yy * d.x - w.xy * d.y) / determinant, (w.xx * d.y - w.yx * d.x) / determinant };
}

// A zero scale on an axis maps that axis to 0.
Vec2 Transform::InverseThroughLevels(Vec2 world) const
{
    Vec2 p = GetParent() ? GetParent()->InverseThroughLevels(world) : world;
    p = Rotate(p - _localPosition, -_localRotation);
    return { _localScale.x != 0.0f ? p.x / _localScale.x : 0.0f, _localScale.y != 0.0f ? p.y / _localScale.y : 0.0f };
}

void Transform::SetPosition(Vec2 world)
{
    const Transform* parent = GetParent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

} // namespace Engine
