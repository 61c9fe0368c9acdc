#include "engine/physics/BoxCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"

#include <cmath>

namespace Engine {

Bounds BoxCollider::WorldBounds(const GameObject& object, Vec2 size, Vec2 offset)
{
    // One walk up the parents for both position and scale, as the physics step asks
    // this of every box; a rotated parent takes the transform's general path.
    const Transform& own = object.GetTransform();
    Vec2 position = own.GetLocalPosition();
    Vec2 scale = own.GetLocalScale();
    for (const GameObject* parent = object.GetParent(); parent; parent = parent->GetParent()) {
        const Transform* t = &parent->GetTransform();
        if (t->GetLocalRotation() != 0.0f) {
            position = own.GetPosition();
            scale = own.GetLossyScale();
            break;
        }
        position = t->GetLocalPosition() + Vec2::Scale(position, t->GetLocalScale());
        scale = Vec2::Scale(scale, t->GetLocalScale());
    }
    const Vec2 center = position + Vec2::Scale(offset, scale);
    return Bounds::FromCenter(center, {std::abs(size.x * scale.x), std::abs(size.y * scale.y)});
}

void BoxCollider::SetSize(Vec2 size)
{
    _size = size;
    Publish();
}

void BoxCollider::SetOffset(Vec2 offset)
{
    _offset = offset;
    Publish();
}

void BoxCollider::SetTrigger(bool isTrigger)
{
    _isTrigger = isTrigger;
    Publish();
}

void BoxCollider::Publish()
{
    if (_physics) {
        _physics->Refresh(*this);
    }
}

void BoxCollider::Awake()
{
    _physics = &GetWorld().GetSystem<Physics2D>();
    _physics->Register(*this);
}

void BoxCollider::OnEnable()
{
    if (_physics) {
        _physics->SetLive(*this, true);
    }
}

void BoxCollider::OnDisable()
{
    if (_physics) {
        _physics->SetLive(*this, false);
    }
}

void BoxCollider::OnDestroy()
{
    if (_physics) {
        _physics->Unregister(*this);
    }
}

} // namespace Engine
