/*
 * Draws the opponent's traits into four slots and casts its spells. SetTrait must run before a
 * cast, as it fills the slots, picks the spell level and builds the executors. One flag gates both
 * spells: CheckSpell casts them together and starts a single cool-down, after which the flag is
 * raised again. The last effects are remembered so that disabling the component can close them.
 */
#include "game/match/opponent/AITraitManager.h"

#include "engine/core/Fatal.h"
#include "engine/core/World.h"
#include "game/match/spells/ExecutorSelector.h"
#include "game/match/spells/SpellEffect.h"
#include "game/match/spells/SpellExecutor.h"
#include "game/meta/AIMeta.h"
#include "game/meta/BaseRepository.h"
#include "game/meta/TraitMeta.h"
#include "game/meta/TraitRepository.h"

#include <algorithm>

namespace Game::Match {

namespace {

// Picks one entry, drawing an index from 0 to 2 for a list of three. An empty list is fatal, and
// `name` tells which list it was.
int Pick(IMatchDraws& draws, const std::vector<int>& list, const char* name)
{
    if (list.empty()) {
        Engine::Fatal("AI row: {} is empty", name);
    }
    return list[static_cast<std::size_t>(draws.Range(0, static_cast<int>(list.size()) - 1))];
}

void CloseIfShowing(const Engine::Ref<SpellEffect>& effect)
{
    // The reference may be empty, when nothing was cast or the effect is gone, and a shown effect
    // may have finished already.
    if (SpellEffect* shown = effect.Get(); shown != nullptr && shown->IsUsing) {
        shown->ForceClose();
    }
}

} // namespace

AITraitManager::AITraitManager() = default;
AITraitManager::~AITraitManager() = default;

void AITraitManager::Awake()
{
    _worldDraws.emplace(GetWorld().GetRandom());
    if (_draws == nullptr) {
        _draws = &*_worldDraws;
    }
}

void AITraitManager::OnDisable()
{
    CloseIfShowing(_effect1);
    CloseIfShowing(_effect2);
}

void AITraitManager::SetTrait(const Meta::AIMeta& ai)
{
    _trait[0] = Pick(*_draws, ai.TraitId1, "TraitId1");
    _trait[1] = Pick(*_draws, ai.TraitId2, "TraitId2");
    _trait[2] = Pick(*_draws, ai.TraitId3, "TraitId3");
    // Cleared on each call, since the branch below fills it only for the two-spell trait and only
    // when another entry is left.
    _trait[3] = 0;
    if (_trait[2] == TwoSpellsTrait) {
        std::vector<int> rest = ai.TraitId1;
        // Works on a copy, so the AI row keeps its list. The search must succeed because the first
        // spell came from this list: with {4, 6} and 4 drawn, 6 remains. Just one occurrence is
        // removed.
        rest.erase(std::find(rest.begin(), rest.end(), _trait[0]));
        if (!rest.empty()) {
            _trait[3] = Pick(*_draws, rest, "TraitId1 beside the first spell");
        }
    }
    _spellLevel = ai.TraitLevel;
    // Dropped before the new ones are chosen, so an executor from an earlier call cannot outlive
    // its trait.
    _spellExecutor1.reset();
    _spellExecutor2.reset();
    ExecutorSelector::SetExecutor(GetWorld(), false, _trait[0], _spellExecutor1);
    if (_trait[3] != 0) {
        ExecutorSelector::SetExecutor(GetWorld(), false, _trait[3], _spellExecutor2);
    }
    // Needs both a non-zero trait and an executor; CheckSpell relies on this when it uses the
    // first executor without a test.
    _canUseSpell = _trait[0] != 0 && _spellExecutor1 != nullptr;
}

bool AITraitManager::HaveTrait(int traitId) const
{
    return std::find(_trait.begin(), _trait.end(), traitId) != _trait.end();
}

int AITraitManager::CoolTime() const
{
    const int base = Meta::BaseRepository::GetSpellCoolTime();
    // The trait that doubles a spell's value also doubles its wait: a base of 20 becomes 40.
    return HaveTrait(DoubleSpellTrait) ? 2 * base : base;
}

bool AITraitManager::CheckSpell()
{
    if (!_canUseSpell) {
        return false;
    }
    StartRoutine(SpellCoolTimeChecker());
    // Kept so that OnDisable can close the effect if it still shows.
    _effect1 = Engine::Ref<SpellEffect>(_spellExecutor1->ExecuteSpell(SlotValue(0)));
    // Only a second spell that exists: a TraitId1 holding 0 can leave slot 3 empty.
    if (HaveTrait(TwoSpellsTrait) && _spellExecutor2 != nullptr) {
        _effect2 = Engine::Ref<SpellEffect>(_spellExecutor2->ExecuteSpell(SlotValue(3)));
    }
    return true;
}

// Blocks both spells for the cool-down, whichever of them were cast.
Engine::Routine AITraitManager::SpellCoolTimeChecker()
{
    _canUseSpell = false;
    co_await Wait(CoolTime());
    _canUseSpell = true;
}

float AITraitManager::SlotValue(int slot) const
{
    const float multiply = HaveTrait(DoubleSpellTrait) ? 2.0F : 1.0F;
    // The trait's value at the drawn row's spell level, so a value of 1.5 becomes 3 with the
    // doubling trait.
    return Meta::TraitRepository::Get(_trait[static_cast<std::size_t>(slot)]).GetCounts(_spellLevel) * multiply;
}

} // namespace Game::Match
