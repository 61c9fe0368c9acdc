#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <cstdint>

namespace Engine {
class GameObject;
class Presentation;
} // namespace Engine

namespace Game::Battle {

// A companion object that follows a unit and carries its bar and effects, so they
// neither flip nor shake with the unit.
class ObjectFollower : public Engine::Component {
public:
    void SetFollowTarget(Engine::GameObject& targetToFollow);
    void SetPosAndActivate();
    void Clear(bool isWin);

    void Awake() override;
    void LateUpdate() override;

    Engine::GameObject* GetTarget() const { return target.Get(); }

private:
    void Follow(const Engine::GameObject& followed);

    Engine::Ref<Engine::GameObject> target;
    Engine::Presentation* _presentation = nullptr;
    bool _start = false;
    // The world revisions of the followed object and this one when it was last placed:
    // while neither moves, there is nothing to do.
    bool _placed = false;
    std::uint32_t _followedRevision = 0;
    std::uint32_t _ownRevision = 0;
};

} // namespace Game::Battle
