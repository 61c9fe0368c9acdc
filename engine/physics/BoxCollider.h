#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentsWith.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vec2.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ITriggerReceiver.h"

#include <cmath>
#include <cstdint>

namespace Engine {

class Physics2D;

// An axis-aligned box on its object's layer. A trigger box reports, through Physics2D,
// the colliders that start and stop overlapping it; a plain box is only seen. The box
// takes part while the component is enabled and its object active.
//
// In world space the box is centred at the object's position plus the offset scaled by
// the object's lossy scale, and its size is the size scaled by the lossy scale (a
// negative scale mirrors the offset, never the size). Rotation is ignored.
class BoxCollider : public Component {
public:
    Vec2 GetSize() const { return _size; }
    void SetSize(Vec2 size);
    Vec2 GetOffset() const { return _offset; }
    void SetOffset(Vec2 offset);
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    Bounds GetWorldBounds() const { return WorldBounds(GetGameObject(), _size, _offset); }
    // The world box of a collider with this size and offset on `object`.
    static Bounds WorldBounds(const GameObject& object, Vec2 size, Vec2 offset);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Physics2D;
    void Publish();
    void TellReceivers(BoxCollider& other, bool enter);

    static constexpr std::uint32_t NoSlot = ~std::uint32_t { 0 };

    Physics2D* _physics = nullptr;
    std::uint32_t _slot = NoSlot;
    Vec2 _size { 1.0f, 1.0f };
    Vec2 _offset;
    bool _isTrigger = false;
    ComponentsWith<ITriggerReceiver> _receivers;
};

inline Bounds BoxCollider::WorldBounds(const GameObject& object, Vec2 size, Vec2 offset)
{
    const Transform& own = object.GetTransform();
    const Vec2 scale = own.GetLossyScale();
    const Vec2 center = own.GetPosition() + Vec2::Scale(offset, scale);
    return Bounds::FromCenter(center, { std::abs(size.x * scale.x), std::abs(size.y * scale.y) });
}

} // namespace Engine
