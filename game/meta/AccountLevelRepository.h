#pragma once

#include "game/meta/AccountLevelMeta.h"

namespace Meta {

// Experience left over within a level, and the level.
struct ExpAndLevel {
    int Exp = 0;
    int Level = 1;

    bool operator==(const ExpAndLevel&) const = default;
};

class AccountLevelRepository {
public:
    static int GetNeedExp(int level);
    static int GetMaxEnergy(int level);
    // The energy cap of `level` is above the cap of `level` - 1.
    static bool IsEnergyIncrease(int level);
    static bool IsMaxLevel(int level);
    static int GetMaxLevel();
    // Settles `exp` gathered at `curLevel` into whole levels; at the top level the
    // experience left is 0, and experience at or below 0 falls back toward level 1.
    static ExpAndLevel GetLevel(int exp, int curLevel);
};

} // namespace Meta
