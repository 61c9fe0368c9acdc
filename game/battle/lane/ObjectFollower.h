#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class GameObject;
}

namespace Game::Battle {

// A companion object that follows a unit and carries its bar and effects, so they
// neither flip nor shake with the unit.
class ObjectFollower : public Engine::Component {
public:
    void SetFollowTarget(Engine::GameObject& targetToFollow);
    void SetPosAndActivate();
    void Clear(bool isWin);

    void LateUpdate() override;

    Engine::GameObject* GetTarget() const { return target.Get(); }

private:
    Engine::Ref<Engine::GameObject> target;
    bool _start = false;
};

} // namespace Game::Battle
