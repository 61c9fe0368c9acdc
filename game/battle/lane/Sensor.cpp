/*
 * Keeps the list of bodies now inside a unit's attack box and tells the unit's Attacker when the
 * first one arrives. Trigger enter and exit events edit the list, and the queries read it. Awake()
 * has to find the box before the other calls touch it, and Enabling() has to run once the node has
 * its parent, or no Attacker is told.
 */
#include "game/battle/lane/Sensor.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/battle/lane/Attacker.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace Game::Battle {

void Sensor::Awake()
{
    _senseCollider = GetComponent<Engine::BoxCollider>();
    if (!_senseCollider) {
        Engine::Fatal("sensor '{}' has no box collider", GetGameObject().GetName());
    }
}

void Sensor::OnEnable()
{
    // Emptied before the box is switched on, so nothing reported from then on is wiped.
    collides.clear();
    _senseCollider->SetEnabled(true);
}

void Sensor::OnDisable()
{
    _senseCollider->SetEnabled(false);
}

void Sensor::Enabling()
{
    Engine::GameObject* root = GetGameObject().GetParent();
    _attacker = root ? root->GetComponent<Attacker>() : nullptr;
}

bool Sensor::Have()
{
    if (collides.size() == 1 && (!collides.front() || !collides.front()->IsActiveInHierarchy())) {
        const Engine::GameObject* root = GetGameObject().GetParent();
        spdlog::info("안빠져나간 애 있음 {}", root ? root->GetName() : GetGameObject().GetName());
        collides.clear();
    }
    return !collides.empty();
}

Engine::GameObject* Sensor::GetClosest() const
{
    const float x = GetTransform().GetPosition().x;
    Engine::GameObject* closest = nullptr;
    float best = 0;
    for (const auto& entry : collides) {
        Engine::GameObject* body = entry.Get();
        if (!body) {
            continue;
        }
        const float distance = std::abs(body->GetTransform().GetPosition().x - x);
        if (!closest || distance < best) {
            closest = body;
            best = distance;
        }
    }
    // The entries are body nodes, so their parent, the unit root, is what callers get; null when
    // every reference has expired.
    return closest ? closest->GetParent() : nullptr;
}

void Sensor::SetSize(bool isNegativeOffsetX, float length)
{
    // The centre lies half a length past the 0.5 gap: length 3 gives 2.0, so the box runs from 0.5
    // to 3.5, or from -3.5 to -0.5 when mirrored.
    const float offsetX = (length + 1.0f) * 0.5f;
    _senseCollider->SetSize({ length, _senseCollider->GetSize().y });
    _senseCollider->SetOffset({ isNegativeOffsetX ? -offsetX : offsetX, _senseCollider->GetOffset().y });
}

void Sensor::OnTriggerEnter(Engine::BoxCollider& other)
{
    Engine::GameObject* body = &other.GetGameObject();
    if (std::any_of(collides.begin(), collides.end(), [body](const auto& entry) { return entry == body; })) {
        return;
    }
    // Asked before the new body is added. Have() may drop a lone stale entry here, so the newcomer
    // still counts as the first and the Attacker is told.
    const bool wasEmpty = !Have();
    collides.emplace_back(body);
    if (wasEmpty && _attacker) {
        _attacker->NewInAttackRange();
    }
}

void Sensor::OnTriggerExit(Engine::BoxCollider& other)
{
    Engine::GameObject* body = &other.GetGameObject();
    // Expired references go too, since no later exit could match them.
    std::erase_if(collides, [body](const auto& entry) { return entry == body || !entry; });
}

} // namespace Game::Battle
