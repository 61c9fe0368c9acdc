/*
 * Links executors to the rest of the battle: announcements go to the world's spell stage with the
 * name looked up by text id, and finished casts to its battle events.
 */
#include "game/match/spells/SpellExecutor.h"

#include "engine/core/World.h"
#include "game/battle/session/BattleEvents.h"
#include "game/match/spells/SpellStage.h"
#include "game/meta/StringRepository.h"

namespace Game::Match {

void SpellExecutor::MakeSpellEffectUI(int textId)
{
    SpellStage::Of(_world).Announce(_isMine, SpellId(), Meta::StringRepository::Get(textId));
}

void SpellExecutor::ReportCast(Engine::World& world, bool isMine, int spellId, float amount, int targets)
{
    Battle::BattleEvents::Of(world).SpellCast(isMine, spellId, amount, targets);
}

} // namespace Game::Match
