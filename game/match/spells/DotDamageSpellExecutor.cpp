/*
 * Spreads the damage over equal ticks. Heroes present get the full number of ticks straight away,
 * while a saved effect gives later arrivals those left on a shared counter. A timer from the pool
 * counts that down and removes the saved effect at its end.
 */
#include "game/match/spells/DotDamageSpellExecutor.h"

#include "engine/core/GameObject.h"
#include "game/battle/units/Character.h"
#include "game/battle/units/CharacterHolder.h"
#include "game/match/spells/PoisonCloudEffect.h"
#include "game/ui/pools/ObjectPool.h"

namespace Game::Match {

SpellEffect* DotDamageSpellExecutor::ExecuteSpell(float count)
{
    *_existTime = Ticks;
    Announce();
    PoisonCloudEffect* cloud = nullptr;
    UI::ObjectPool* pool = UI::ObjectPool::Instance(_world);
    if (pool != nullptr) {
        cloud = pool->GetEffect(EffectName).GetComponent<PoisonCloudEffect>();
    }
    // The cloud is only the picture: without it the poison still works and the method returns
    // null.
    if (cloud != nullptr) {
        cloud->EffectTime(_isMine, CloudSeconds);
    }

    // A `count` of 50 gives 50 / 25 = 2 damage a tick.
    const float tick = count / static_cast<float>(Ticks);
    Battle::CharacterHolder& holder = Battle::CharacterHolder::Instance(_world);
    // A side keeps one saved cloud; a cast over a cloud still saved replaces it.
    holder.RemoveBuff(_isMine, BuffName);
    // The counter is read when a hero arrives, not now: with 15 ticks left and 2 a tick, the hero
    // takes 30 in all.
    holder.AddBuff(_isMine, BuffName,
        [tick, left = _existTime](Battle::Character& late) { late.DotAttacked(tick, TickSeconds, *left); });
    if (pool != nullptr) {
        Engine::World& world = _world;
        pool->GetCoroutine(
            TickSeconds, Ticks, [left = _existTime] { --*left; },
            [&world, isMine = _isMine] { Battle::CharacterHolder::Instance(world).RemoveBuff(isMine, BuffName); });
    }

    int targets = 0;
    holder.ForEachEnemiesDo(_isMine, [&](Battle::Character& enemy) {
        enemy.DotAttacked(tick, TickSeconds, Ticks);
        ++targets;
    });
    ReportCast(count, targets);
    return cloud;
}

} // namespace Game::Match
