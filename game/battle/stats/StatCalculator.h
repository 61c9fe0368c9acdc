#pragma once

#include "game/meta/Enums.h"

namespace Game::Battle {

// The numbers a unit fights with, from its design row, its level and star grade and,
// for the player's side only, the player's stat traits. Called once per unit set-up.
// Results are not rounded.
class StatCalculator {
public:
    StatCalculator() = delete;

    static float GetAttack(bool isMine, int id, int level, int star);
    static float GetHp(bool isMine, int id, int level, int star);
    static float GetKingAttack(bool isMine, int id);
    static float GetKingHp(bool isMine, int id);
    static float GetKingLength(bool isMine, int id);

    // `addStat` plus the star stat share of `baseStat` for each star above the first.
    static float ApplyStar(int star, int baseStat, int addStat);
    // The player's trait bonus of the class, as a percentage of `stat`.
    static float ApplyTrait(float stat, Meta::CharacterClass characterClass);
    static int GetIdOfClass(Meta::CharacterClass characterClass);

private:
    // The bonus of the player's level of trait `traitId`.
    static float GetTraitBonus(int traitId);
    static float ApplyPercent(float bonus, float stat) { return (1.0F + bonus * 0.01F) * stat; }
};

} // namespace Game::Battle
