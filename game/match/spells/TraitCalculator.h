#pragma once

namespace Game::Match {

// The player's spell cool-down and strength from the player's traits.
class TraitCalculator {
public:
    static constexpr int RandomSpellTrait = 10;
    static constexpr int DoubleSpellTrait = 11;
    static constexpr int QuickSpellTrait = 12;
    static constexpr double RandomSpellCoolFactor = 0.7;
    static constexpr double QuickSpellCoolFactor = 0.9;

    TraitCalculator() = delete;

    // Whole seconds: the Base cool-down times 0.7 with the random spell, else 0.9
    // with trait 12 (both rounded half to even), else twice it with trait 11.
    static int GetSpellCoolTime();
    static int GetSpellCoolTime(int baseCoolTime, int randomLevel, int quickLevel, int doubleLevel);
    // Twice `baseCount` with trait 11.
    static float GetSpellCounts(float baseCount);
};

} // namespace Game::Match
