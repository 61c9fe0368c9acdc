#include "game/battle/units/HeroEffects.h"

#include "engine/core/GameObject.h"
#include "game/battle/presentation/ParticleSpawner.h"

namespace Game::Battle {

Engine::GameObject* HeroEffects::Spawn(Meta::ParticleType type) const
{
    ParticleSpawner* spawner = ParticleSpawner::Instance(_anchor->GetWorld());
    return spawner ? &spawner->Spawn(type, *_anchor) : nullptr;
}

void HeroEffects::Stop(Meta::ParticleType type, Engine::GameObject* effect) const
{
    ParticleSpawner* spawner = ParticleSpawner::Instance(_anchor->GetWorld());
    if (effect && spawner) {
        spawner->StopParticleAndTurnBack(type, *effect);
    }
}

void HeroEffects::ShowSkillFX(bool isPlay, Meta::ParticleType type)
{
    if (const auto shown = _skillFx.find(type); shown != _skillFx.end()) {
        Stop(type, shown->second);
        _skillFx.erase(shown);
    }
    if (isPlay) {
        if (Engine::GameObject* effect = Spawn(type)) {
            _skillFx.emplace(type, effect);
        }
    }
}

void HeroEffects::StopSkillFX()
{
    for (const auto& [type, effect] : _skillFx) {
        Stop(type, effect);
    }
    _skillFx.clear();
}

void HeroEffects::AddFreezeEffect()
{
    if (Engine::GameObject* effect = Spawn(Meta::ParticleType::IceStormStun)) {
        effect->SetActive(true);
        _freezeEffects.push_back(effect);
    }
}

void HeroEffects::StopFreezeEffects()
{
    for (Engine::GameObject* effect : _freezeEffects) {
        Stop(Meta::ParticleType::IceStormStun, effect);
    }
    _freezeEffects.clear();
}

void HeroEffects::StartPoisonEffect()
{
    _poisonEffect = Spawn(Meta::ParticleType::PoisonDamage);
}

void HeroEffects::StopPoisonEffect()
{
    Stop(Meta::ParticleType::PoisonDamage, _poisonEffect);
    _poisonEffect = nullptr;
}

} // namespace Game::Battle
