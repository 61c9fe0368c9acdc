#pragma once

#include "engine/core/Vec2.h"

namespace Engine {

class GameObject;

// Position, rotation about z (degrees, counter-clockwise) and scale of an object,
// relative to its parent. World values are derived by walking up the parents.
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}

    Vec2 GetLocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec2 position) { _localPosition = position; }
    float GetLocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) { _localRotation = degrees; }
    Vec2 GetLocalScale() const { return _localScale; }
    void SetLocalScale(Vec2 scale) { _localScale = scale; }

    Vec2 GetPosition() const;
    void SetPosition(Vec2 world);
    float GetRotation() const;
    Vec2 GetLossyScale() const;

    // Maps a point from this transform's local space into world space and back.
    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;

    void Translate(Vec2 delta) { _localPosition += delta; }

    GameObject& GetGameObject() const { return _owner; }
    Transform* GetParent() const;

private:
    GameObject& _owner;
    Vec2 _localPosition;
    float _localRotation = 0.0f;
    Vec2 _localScale{1.0f, 1.0f};
};

} // namespace Engine
