/*
 * Builds hero and King figures from their design rows. A hero's stat is taken at its level, raised
 * by ApplyStar and then, for the player's side, by the trait of its class. Kings have neither
 * level nor star here, only the player's King traits. GetTraitBonus reads the player's own save,
 * so each getter asks `isMine` before using it.
 */
#include "game/battle/stats/StatCalculator.h"

#include "game/meta/BaseRepository.h"
#include "game/meta/CharacterRepository.h"
#include "game/meta/KingRepository.h"
#include "game/meta/TraitRepository.h"
#include "game/save/UserDB.h"

namespace Game::Battle {

namespace {

constexpr int KingAttackTrait = 7;
constexpr int KingHpTrait = 8;
constexpr int KingLengthTrait = 9;
// Both sides' Kings reach a quarter unit beyond their row's length.
constexpr float KingReachMargin = 0.25F;

} // namespace

float StatCalculator::GetAttack(bool isMine, int id, int level, int star)
{
    const Meta::CharacterMeta& row = Meta::CharacterRepository::Get(id);
    // Stars scale the level 1 stat, so their share doesn't grow with the hero's level.
    const float stat = ApplyStar(star, row.GetAttackByLevel(1), row.GetAttackByLevel(level));
    return isMine ? ApplyTrait(stat, row.Class) : stat;
}

float StatCalculator::GetHp(bool isMine, int id, int level, int star)
{
    const Meta::CharacterMeta& row = Meta::CharacterRepository::Get(id);
    const float stat = ApplyStar(star, row.GetHpByLevel(1), row.GetHpByLevel(level));
    return isMine ? ApplyTrait(stat, row.Class) : stat;
}

float StatCalculator::GetKingAttack(bool isMine, int id)
{
    const auto attack = static_cast<float>(Meta::KingRepository::Get(id).Attack);
    return isMine ? ApplyPercent(GetTraitBonus(KingAttackTrait), attack) : attack;
}

float StatCalculator::GetKingHp(bool isMine, int id)
{
    const auto hp = static_cast<float>(Meta::KingRepository::Get(id).HP);
    return isMine ? ApplyPercent(GetTraitBonus(KingHpTrait), hp) : hp;
}

float StatCalculator::GetKingLength(bool isMine, int id)
{
    const float length = Meta::KingRepository::Get(id).Length;
    // Unlike the other traits, this bonus is added as a distance, not applied as a percentage.
    return (isMine ? GetTraitBonus(KingLengthTrait) + length : length) + KingReachMargin;
}

float StatCalculator::ApplyStar(int star, int baseStat, int addStat)
{
    // The star stat is read per call: it is design data, fixed for the game's life.
    return static_cast<float>(baseStat * (star - 1)) * Meta::BaseRepository::GetStarStat()
        + static_cast<float>(addStat);
}

float StatCalculator::ApplyTrait(float stat, Meta::CharacterClass characterClass)
{
    // A bonus of 15 turns a stat of 200 into 230.
    return ApplyPercent(GetTraitBonus(GetIdOfClass(characterClass)), stat);
}

int StatCalculator::GetIdOfClass(Meta::CharacterClass characterClass)
{
    switch (characterClass) {
    case Meta::CharacterClass::Melee:
        return 2;
    case Meta::CharacterClass::Tank:
        return 1;
    case Meta::CharacterClass::Wizard:
        return 3;
    case Meta::CharacterClass::Ranged:
        break;
    }
    // Ranged leaves the switch to arrive here, as would a value outside the four classes.
    return 19;
}

float StatCalculator::GetTraitBonus(int traitId)
{
    return Meta::TraitRepository::GetCountsAtLevel(traitId, Save::UserDB::TraitPoint().GetLevel(traitId));
}

} // namespace Game::Battle
