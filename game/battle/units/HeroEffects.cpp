/*
 * Puts particle effects on one hero's anchor node and takes them off again through the world's
 * ParticleSpawner. Skill, freeze and poison effects come from Spawn and are remembered by pointer
 * until their stop method runs; hit sparks are placed at the target and not remembered. PutAway
 * works from the anchor's children instead of the remembered pointers. SetAnchor must come before
 * any spawn or stop, because the world is reached through the anchor without a null check.
 */
#include "game/battle/units/HeroEffects.h"

#include "engine/core/GameObject.h"
#include "game/battle/presentation/IceStormStunAnimator.h"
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
    // A one-shot effect may have ended and gone back to the queue by itself, and may
    // already be shown elsewhere: only an effect still worn here is stopped.
    if (effect && spawner && effect->IsActiveSelf() && effect->GetParent() == _anchor) {
        spawner->StopParticleAndTurnBack(type, *effect);
    }
}

void HeroEffects::ShowSkillFX(bool isPlay, Meta::ParticleType type)
{
    // The old effect of this type goes first, so a repeated start replaces it and the map holds
    // one effect per type at most. With `isPlay` false and nothing shown, the call changes
    // nothing.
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
        if (auto* ice = effect->GetComponent<IceStormStunAnimator>()) {
            ice->SetOn(true);
        }
        // Freezes are not merged: two in force make FreezeEffectCount 2, and StopFreezeEffects
        // ends them together.
        _freezeEffects.push_back(effect);
    }
}

void HeroEffects::StopFreezeEffects()
{
    for (Engine::GameObject* effect : _freezeEffects) {
        // The ice closes and goes back to the queue by itself.
        if (auto* ice = effect->GetComponent<IceStormStunAnimator>()) {
            ice->SetOn(false);
        } else {
            Stop(Meta::ParticleType::IceStormStun, effect);
        }
    }
    _freezeEffects.clear();
}

void HeroEffects::PutAway()
{
    ParticleSpawner* spawner = ParticleSpawner::Instance(_anchor->GetWorld());
    for (std::size_t i = 0; i < _anchor->GetChildCount(); ++i) {
        Engine::GameObject& effect = _anchor->GetChild(i);
        if (!effect.IsActiveSelf()) {
            continue;
        }
        // Ice turns itself back as it is hidden; a timed effect is queued here.
        const auto* timed = effect.GetComponent<ParticleActivate>();
        if (spawner && timed && timed->isInPool) {
            spawner->StopParticleAndTurnBack(timed->type, effect);
        } else {
            effect.SetActive(false);
        }
    }
}

void HeroEffects::ShowHit(Meta::CharacterClass striker, bool strikesRight, Engine::Vec2 target) const
{
    if (ParticleSpawner* spawner = ParticleSpawner::Instance(_anchor->GetWorld())) {
        Engine::GameObject& spark = spawner->SpawnAt(ParticleSpawner::HitOf(striker), target);
        // A scale of -1 on x mirrors the spark for a strike to the left.
        spark.GetTransform().SetLocalScale({ strikesRight ? 1.0f : -1.0f, 1.0f });
    }
}

void HeroEffects::StartPoisonEffect()
{
    _poisonEffect = Spawn(Meta::ParticleType::PoisonDamage);
}

void HeroEffects::StopPoisonEffect()
{
    Stop(Meta::ParticleType::PoisonDamage, _poisonEffect);
    // Forgotten here, so a second stop passes null, which Stop ignores.
    _poisonEffect = nullptr;
}

} // namespace Game::Battle
