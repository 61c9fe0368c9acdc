#pragma once

#include "game/values/DateTime.h"

#include <cstdint>

namespace Save {

// The energy formulas over the current player's data.
class EnergyCalculator {
public:
    // The cap: the account level's, plus trait 17.
    static int GetMaxEnergy();
    static int GetMaxEnergy(int level);
    // Seconds one energy takes: the base time less trait 18.
    static int GetEnergyCoolTime();
    // Whole seconds (rounded up) since the running recharge interval began.
    static int GetPassedEnergyTime(const Values::DateTime& now);
    static std::int64_t GetEnergyChargeSeconds(const Values::DateTime& now);
    static std::int64_t GetMaxEnergyChargeSeconds(const Values::DateTime& now);
};

} // namespace Save
