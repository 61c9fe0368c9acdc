#include "game/battle/lane/ObjectFollower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Presentation.h"
#include "engine/core/World.h"

namespace Game::Battle {

void ObjectFollower::Awake()
{
    _presentation = &GetWorld().GetSystem<Engine::Presentation>();
}

void ObjectFollower::SetFollowTarget(Engine::GameObject& targetToFollow)
{
    target = &targetToFollow;
    _placed = false;
    GetTransform().SetPosition(targetToFollow.GetTransform().GetPosition());
}

void ObjectFollower::SetPosAndActivate()
{
    if (Engine::GameObject* followed = target.Get()) {
        GetTransform().SetPosition(followed->GetTransform().GetPosition());
        GetTransform().SetLocalRotation(followed->GetTransform().GetRotation());
    }
    _placed = false;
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
    // What it carries is only drawn: unseen, it stays where it was put until a frame is shown.
    if (_presentation->IsShown()) {
        Follow(*followed);
    }
}

void ObjectFollower::Follow(const Engine::GameObject& followed)
{
    const Engine::Transform& leader = followed.GetTransform();
    const std::uint32_t leaderRevision = leader.GetWorldRevision();
    if (_placed && leaderRevision == _followedRevision && GetTransform().GetWorldRevision() == _ownRevision) {
        return;
    }
    GetTransform().SetPosition(leader.GetPosition());
    _placed = true;
    _followedRevision = leaderRevision;
    _ownRevision = GetTransform().GetWorldRevision();
}

} // namespace Game::Battle
