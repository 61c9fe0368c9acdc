/*
 * Announces the cast, then gives the damage as an action to a pooled meteor, which runs it when
 * its fall ends. Without a meteor the same action runs at once and the caller gets null, so the
 * damage never depends on the picture.
 */
#include "game/match/spells/DamageSpellExecutor.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/battle/session/Striker.h"
#include "game/battle/units/Character.h"
#include "game/battle/units/CharacterHolder.h"
#include "game/match/spells/MeteorEffect.h"
#include "game/ui/pools/ObjectPool.h"
#include "game/ui/sound/SoundManager.h"

namespace Game::Match {

SpellEffect* DamageSpellExecutor::ExecuteSpell(float count)
{
    Announce();
    // The lambda captures these locals, since a captured `this` could be gone by the impact.
    Engine::World& world = _world;
    const bool isMine = _isMine;
    // Runs at the impact, perhaps after this executor is gone.
    auto impact = [&world, isMine, count] {
        // Opened inside the action, so that it is alive while Attacked runs, which may be after
        // ExecuteSpell has returned.
        const Battle::StrikeScope strike(world, Battle::Striker::OfSpell(isMine, SpellTrait));
        int targets = 0;
        Battle::CharacterHolder::Instance(world).ForEachEnemiesDo(isMine, [&](Battle::Character& enemy) {
            enemy.Attacked(count, Battle::DamageType::Normal);
            ++targets;
        });
        ReportCast(world, isMine, SpellTrait, count, targets);
    };
    UI::ObjectPool* pool = UI::ObjectPool::Instance(world);
    MeteorEffect* meteor = pool != nullptr ? pool->GetEffect(EffectName).GetComponent<MeteorEffect>() : nullptr;
    if (UI::SoundManager* sound = UI::SoundManager::Instance(world)) {
        sound->PlayEffect(UI::EffectSound::Meteor);
    }
    if (meteor == nullptr) {
        impact();
        return nullptr;
    }
    // The action is moved into the meteor, so `impact` must not be called after this.
    meteor->SetSpellAction(isMine, std::move(impact));
    return meteor;
}

} // namespace Game::Match
