#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "game/meta/Enums.h"

#include <deque>
#include <map>
#include <string>

namespace Engine {
class GameObject;
class World;
} // namespace Engine

namespace Game::Battle {

// Pooled battle effects, one idle queue per effect kind. Each kind is the template
// "Prefabs/Effects/<Name>"; an effect object is shown by activating it and put away by
// deactivating it and queueing it again. One instance per world; a second destroys its object.
class ParticleSpawner : public Engine::Component {
public:
    static constexpr const char* TemplatePath = "Prefabs/Effects/";

    static ParticleSpawner* Instance(Engine::World& world);
    static std::string TemplateName(Meta::ParticleType type);

    void Awake() override;

    Engine::GameObject& Spawn(Meta::ParticleType type, Engine::GameObject& parent, Engine::Vec2 size = { 1.0f, 1.0f });
    Engine::GameObject& Spawn(Meta::ParticleType type);
    // Made under the spawner and put at the parent's world position, so the effect is
    // not moved or flipped with the parent afterwards. For a UI parent the effect (a UI
    // template) goes over the parent's canvas instead, centred on the parent.
    Engine::GameObject& SpawnAboveUI(Meta::ParticleType type, Engine::GameObject& parent);
    Engine::GameObject& SpawnAboveUI(Meta::ParticleType type);
    // Made under the spawner at a world point, raised by the template's own placement
    // (its ParticlePositioner), so it stays where it was shown whatever moves there.
    Engine::GameObject& SpawnAt(Meta::ParticleType type, Engine::Vec2 position);
    // The spark a plain hit by a hero of that class leaves on its target.
    static Meta::ParticleType HitOf(Meta::CharacterClass striker);
    void StopParticleAndTurnBack(Meta::ParticleType type, Engine::GameObject& particle);
    // For an effect that has already hidden itself.
    void TurnParticleBack(Meta::ParticleType type, Engine::GameObject& particle);

    std::size_t IdleCount(Meta::ParticleType type) const;

private:
    Engine::GameObject& Take(Meta::ParticleType type, Engine::GameObject& parent);

    std::map<Meta::ParticleType, std::deque<Engine::Ref<Engine::GameObject>>> _particles;
};

// On an effect template: hides the effect `duration` seconds after it is shown (0: it
// stays until it is stopped) and, when isInPool, queues it back to the spawner.
class ParticleActivate : public Engine::Component {
public:
    float duration = 0.0f;
    bool isInPool = true;
    Meta::ParticleType type = Meta::ParticleType::X;

    // By member name ("FootStep"); fatal for an unknown one.
    void SetType(const std::string& name);
    void OnEnable() override;

private:
    Engine::Routine Expire();
};

} // namespace Game::Battle
