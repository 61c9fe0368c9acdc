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
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

} // namespace

Transform* Transform::GetParent() const
{
    GameObject* parent = _owner.GetParent();
    return parent ? &parent->GetTransform() : nullptr;
}

Vec2 Transform::TransformPoint(Vec2 local) const
{
    Vec2 p = _localPosition + Rotate(Vec2::Scale(local, _localScale), _localRotation);
    return GetParent() ? GetParent()->TransformPoint(p) : p;
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const
{
    Vec2 p = GetParent() ? GetParent()->InverseTransformPoint(world) : world;
    p = Rotate(p - _localPosition, -_localRotation);
    return {_localScale.x != 0.0f ? p.x / _localScale.x : 0.0f, _localScale.y != 0.0f ? p.y / _localScale.y : 0.0f};
}

Vec2 Transform::GetPosition() const
{
    return GetParent() ? GetParent()->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vec2 world)
{
    _localPosition = GetParent() ? GetParent()->InverseTransformPoint(world) : world;
}

float Transform::GetRotation() const
{
    return GetParent() ? GetParent()->GetRotation() + _localRotation : _localRotation;
}

Vec2 Transform::GetLossyScale() const
{
    return GetParent() ? Vec2::Scale(GetParent()->GetLossyScale(), _localScale) : _localScale;
}

} // namespace Engine
