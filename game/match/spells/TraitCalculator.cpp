/*
 * Works out the cool-down and strength of the player's spells from saved trait levels. The
 * overload without arguments reads the levels and passes them to the one that holds the rule.
 */
#include "game/match/spells/TraitCalculator.h"

#include "game/meta/BaseRepository.h"
#include "game/save/UserDB.h"

namespace Game::Match {

int TraitCalculator::GetSpellCoolTime()
{
    const Save::TraitPointRepository& traits = Save::UserDB::TraitPoint();
    return GetSpellCoolTime(Meta::BaseRepository::GetSpellCoolTime(), traits.GetLevel(RandomSpellTrait),
        traits.GetLevel(QuickSpellTrait), traits.GetLevel(DoubleSpellTrait));
}

// The first levelled trait wins and factors never combine. From a base of 20, random gives 14,
// quick 18 and double 40; random with double is still 14.
int TraitCalculator::GetSpellCoolTime(int baseCoolTime, int randomLevel, int quickLevel, int doubleLevel)
{
    if (randomLevel > 0) {
        return Meta::BaseRepository::RoundHalfToEven(baseCoolTime * RandomSpellCoolFactor);
    }
    if (quickLevel > 0) {
        return Meta::BaseRepository::RoundHalfToEven(baseCoolTime * QuickSpellCoolFactor);
    }
    if (doubleLevel > 0) {
        return baseCoolTime * 2;
    }
    return baseCoolTime;
}

float TraitCalculator::GetSpellCounts(float baseCount)
{
    return Save::UserDB::TraitPoint().GetLevel(DoubleSpellTrait) > 0 ? baseCount * 2.0F : baseCount;
}

} // namespace Game::Match
