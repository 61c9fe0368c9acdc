#include "game/battle/lane/ObjectFollower.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Game::Battle {

void ObjectFollower::SetFollowTarget(Engine::GameObject& targetToFollow)
{
    target = &targetToFollow;
    GetTransform().SetPosition(targetToFollow.GetTransform().GetPosition());
}

void ObjectFollower::SetPosAndActivate()
{
    if (Engine::GameObject* followed = target.Get()) {
        GetTransform().SetPosition(followed->GetTransform().GetPosition());
        GetTransform().SetLocalRotation(followed->GetTransform().GetRotation());
    }
    _start = true;
    GetGameObject().SetActive(true);
}

// A victory only hides the follower: the hero object is pooled and keeps needing the bar
// the follower carries.
void ObjectFollower::Clear(bool)
{
    _start = false;
    GetGameObject().SetActive(false);
}

void ObjectFollower::LateUpdate()
{
    if (!_start) {
        return;
    }
    Engine::GameObject* followed = target.Get();
    if (!followed || followed->IsDestroyQueued()) {
        GetWorld().Destroy(GetGameObject());
        _start = false;
        return;
    }
    GetTransform().SetPosition(followed->GetTransform().GetPosition());
}

} // namespace Game::Battle
