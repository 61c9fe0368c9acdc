#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/ITriggerReceiver.h"

#include <vector>

namespace Engine {
class BoxCollider;
class GameObject;
} // namespace Engine

namespace Game::Battle {

class Attacker;

// The attack-range box in front of a unit (its "AttackCollider" child) and the enemy
// bodies inside it, in order of entry.
class Sensor : public Engine::Component, public Engine::ITriggerReceiver {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Enabling();
    // A body deactivated without an exit is dropped here when it is the only entry.
    bool Have();
    // The enemy unit root whose body is nearest along the lane; the earlier entry wins a
    // tie. Call only after Have() returned true.
    Engine::GameObject* GetClosest() const;
    // The box covers from 0.5 to length + 0.5 ahead of the unit's origin.
    void SetSize(bool isNegativeOffsetX, float length);

    void OnTriggerEnter(Engine::BoxCollider& other) override;
    void OnTriggerExit(Engine::BoxCollider& other) override;

    const std::vector<Engine::Ref<Engine::GameObject>>& Collides() const { return collides; }
    Engine::BoxCollider& GetCollider() const { return *_senseCollider; }

private:
    Attacker* _attacker = nullptr;
    Engine::BoxCollider* _senseCollider = nullptr;
    std::vector<Engine::Ref<Engine::GameObject>> collides;
};

} // namespace Game::Battle
