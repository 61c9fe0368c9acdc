#pragma once

#include "engine/core/Vec2.h"

#include <cstdint>

namespace Engine {

class GameObject;

// Told when the world values of a watched transform may have changed (it or a
// transform above it moved, turned, scaled or changed parent) or its object changed
// layer; `tag` is the watcher's own. It hears once per change from current values:
// after a call it hears nothing more until the transform's world values are read.
class TransformWatcher {
public:
    virtual void OnTransformChanged(std::uint32_t tag) = 0;

protected:
    ~TransformWatcher() = default;
};

// Position, rotation about z (degrees, counter-clockwise) and scale of an object,
// relative to its parent. World values are kept from the last time they were asked
// for and worked out again, from the parent's, only after this transform or one
// above it changed: a change marks the subtree below it, down to where it is marked
// already (a node whose world values are current has current parents).
class Transform {
public:
    explicit Transform(GameObject& owner)
        : _owner(owner)
    {
    }

    Vec2 GetLocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec2 position);
    float GetLocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees);
    Vec2 GetLocalScale() const { return _localScale; }
    void SetLocalScale(Vec2 scale);

    Vec2 GetPosition() const { return World().Position; }
    void SetPosition(Vec2 world);
    float GetRotation() const { return World().Rotation; }
    Vec2 GetLossyScale() const { return World().Scale; }

    // Maps a point from this transform's local space into world space and back.
    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;

    void Translate(Vec2 delta) { SetLocalPosition(_localPosition + delta); }

    GameObject& GetGameObject() const { return _owner; }
    Transform* GetParent() const;
    // The object was moved under another parent (or to the roots).
    void OnParentChanged() { Invalidate(); }
    // The object changed layer: the watcher hears it at once.
    void OnLayerChanged() const { NotifyWatcher(); }
    // One watcher at a time; null stops watching.
    void SetWatcher(TransformWatcher* watcher, std::uint32_t tag)
    {
        _watcher = watcher;
        _watcherTag = tag;
    }
    TransformWatcher* GetWatcher() const { return _watcher; }
    std::uint32_t GetWatcherTag() const { return _watcherTag; }
    // A number that changes whenever the world values may have changed since it was
    // read: whoever mirrors them can skip the work while it stays the same.
    std::uint32_t GetWorldRevision() const
    {
        World();
        return _worldRevision;
    }

private:
    // Local space to world space: world = Linear * local + Position, with Linear the
    // 2 x 2 matrix (xx xy / yx yy); Rotation and Scale are the sums and products of
    // the chain, as a sprite is drawn.
    struct WorldValues {
        float xx = 1.0f, xy = 0.0f, yx = 0.0f, yy = 1.0f;
        Vec2 Position;
        float Rotation = 0.0f;
        Vec2 Scale { 1.0f, 1.0f };
    };

    const WorldValues& World() const { return _worldStale ? Recompute() : _world; }
    const WorldValues& Recompute() const;
    void Invalidate();
    void NotifyWatcher() const
    {
        if (_watcher) {
            _watcher->OnTransformChanged(_watcherTag);
        }
    }
    // Level by level, for a chain with a zero scale that has no inverse matrix.
    Vec2 InverseThroughLevels(Vec2 world) const;

    GameObject& _owner;
    Vec2 _localPosition;
    float _localRotation = 0.0f;
    Vec2 _localScale { 1.0f, 1.0f };
    mutable WorldValues _world;
    mutable bool _worldStale = true;
    std::uint32_t _worldRevision = 0;
    std::uint32_t _watcherTag = 0;
    TransformWatcher* _watcher = nullptr;
};

} // namespace Engine
