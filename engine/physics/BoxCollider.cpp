/*
 * Passes each change of a box's settings or state on to the world's Physics2D, which Awake looks
 * up and registers with; overlap news travels the other way, through TellReceivers to the
 * receivers found from the box's object.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"

#include <cmath>

namespace Engine {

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
    // Null until Awake, so values set earlier are only stored, and are already in place when Awake
    // registers the box.
    if (_physics) {
        _physics->Refresh(*this);
    }
}

void BoxCollider::TellReceivers(BoxCollider& other, bool enter)
{
    _receivers.ForEach(GetGameObject(), [&](ITriggerReceiver& receiver) {
        if (enter) {
            receiver.OnTriggerEnter(other);
        } else {
            receiver.OnTriggerExit(other);
        }
    });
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
