/*
 * Freezes the enemies within the call itself, without waiting for the picture. A pooled storm is
 * started first for the same seconds, if there is one; the freeze and the report follow either
 * way, and a missing storm only makes the result null.
 */
#include "game/match/spells/FreezeSpellExecutor.h"

#include "engine/core/GameObject.h"
#include "game/battle/session/Striker.h"
#include "game/battle/units/Character.h"
#include "game/battle/units/CharacterHolder.h"
#include "game/match/spells/IceStormEffect.h"
#include "game/ui/pools/ObjectPool.h"

namespace Game::Match {

SpellEffect* FreezeSpellExecutor::ExecuteSpell(float count)
{
    Announce();
    IceStormEffect* storm = nullptr;
    if (UI::ObjectPool* pool = UI::ObjectPool::Instance(_world)) {
        storm = pool->GetEffect(EffectName).GetComponent<IceStormEffect>();
    }
    if (storm != nullptr) {
        storm->EffectTime(_isMine, count);
    }
    // Stays open until the method returns, so each Freeze below runs inside it.
    const Battle::StrikeScope strike(_world, Battle::Striker::OfSpell(_isMine, SpellTrait));
    int targets = 0;
    Battle::CharacterHolder::Instance(_world).ForEachEnemiesDoTestCheckFirst(
        _isMine, [&](Battle::Character& enemy, bool isFirst) {
            enemy.Freeze(count, isFirst);
            ++targets;
        });
    ReportCast(count, targets);
    return storm;
}

} // namespace Game::Match
