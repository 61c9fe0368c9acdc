#pragma once

#include "engine/core/Vec2.h"
#include "game/meta/Enums.h"

#include <cstddef>
#include <map>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Game::Battle {

// The particle effects a hero wears: one per skill effect type, one per
// freeze in force and the poison cloud. Without a particle spawner in the world nothing
// is shown and nothing is kept.
class HeroEffects {
public:
    // The node the effects ride on; set once the hero has made it.
    void SetAnchor(Engine::GameObject& anchor) { _anchor = &anchor; }

    // A skill's effect of `type`: the one shown goes, and `isPlay` shows a new one.
    void ShowSkillFX(bool isPlay, Meta::ParticleType type);
    bool HasSkillFX(Meta::ParticleType type) const { return _skillFx.contains(type); }
    void StopSkillFX();

    void AddFreezeEffect();
    void StopFreezeEffects();
    std::size_t FreezeEffectCount() const { return _freezeEffects.size(); }

    // The spark of this hero's plain hit on the unit standing at `target`, facing the
    // way the hero strikes.
    void ShowHit(Meta::CharacterClass striker, bool strikesRight, Engine::Vec2 target) const;

    void StartPoisonEffect();
    void StopPoisonEffect();

    // Everything still worn (a footstep in flight, ice still closing) goes back to the
    // spawner at once: the hero is leaving, and a parked effect would show again on
    // its next summon.
    void PutAway();

private:
    Engine::GameObject* Spawn(Meta::ParticleType type) const;
    void Stop(Meta::ParticleType type, Engine::GameObject* effect) const;

    Engine::GameObject* _anchor = nullptr;
    std::map<Meta::ParticleType, Engine::GameObject*> _skillFx;
    std::vector<Engine::GameObject*> _freezeEffects;
    Engine::GameObject* _poisonEffect = nullptr;
};

} // namespace Game::Battle
