#pragma once

#include "engine/core/Transform.h"
#include "engine/core/Vec2.h"

namespace Engine {

// The transform values a tween moves.
enum class TransformValue { WorldPosition, LocalPosition, LocalScale };

// Reads and writes one vector of a transform with plain calls: the moves, scales,
// punches and shakes of every hero run each frame, and a type-erased call per value
// is most of what such a tween costs. Held by a tween of the transform's object,
// which checks the object's life before every call.
class TransformAccess {
public:
    TransformAccess(Transform& transform, TransformValue value)
        : _transform(&transform)
        , _value(value)
    {
    }

    Vec2 Get() const
    {
        switch (_value) {
        case TransformValue::WorldPosition:
            return _transform->GetPosition();
        case TransformValue::LocalPosition:
            return _transform->GetLocalPosition();
        case TransformValue::LocalScale:
            break;
        }
        return _transform->GetLocalScale();
    }

    void Set(Vec2 value) const
    {
        switch (_value) {
        case TransformValue::WorldPosition:
            _transform->SetPosition(value);
            return;
        case TransformValue::LocalPosition:
            _transform->SetLocalPosition(value);
            return;
        case TransformValue::LocalScale:
            _transform->SetLocalScale(value);
            return;
        }
    }

private:
    Transform* _transform;
    TransformValue _value;
};

// One axis of such a vector; the other axis is read anew at each write, so a tween of
// x and one of y on the same position do not undo each other.
class TransformAxisAccess {
public:
    TransformAxisAccess(TransformAccess whole, float Vec2::*axis)
        : _whole(whole)
        , _axis(axis)
    {
    }

    float Get() const { return _whole.Get().*_axis; }
    void Set(float value) const
    {
        Vec2 current = _whole.Get();
        current.*_axis = value;
        _whole.Set(current);
    }

private:
    TransformAccess _whole;
    float Vec2::*_axis;
};

// The local rotation about z, in degrees.
class RotationAccess {
public:
    explicit RotationAccess(Transform& transform)
        : _transform(&transform)
    {
    }

    float Get() const { return _transform->GetLocalRotation(); }
    void Set(float degrees) const { _transform->SetLocalRotation(degrees); }

private:
    Transform* _transform;
};

} // namespace Engine
