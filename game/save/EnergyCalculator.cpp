/*
 * Energy limits and countdowns are computed on demand from the tables, the player's trait levels
 * and the saved recharge time; nothing is cached here. Both countdowns build on the same cool
 * time, passed time and bonus seconds. Callers supply the present time, so figures computed for
 * one display can share one instant.
 */
#include "game/save/EnergyCalculator.h"

#include "game/meta/AccountLevelRepository.h"
#include "game/meta/BaseRepository.h"
#include "game/meta/TraitRepository.h"
#include "game/save/UserDB.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Save {

namespace {

constexpr int maxEnergyTrait = 17;
constexpr int coolTimeTrait = 18;

int TraitCounts(int traitId)
{
    const int level = UserDB::TraitPoint().GetLevel(traitId);
    return Meta::BaseRepository::RoundHalfToEven(Meta::TraitRepository::GetCountsAtLevel(traitId, level));
}

} // namespace

int EnergyCalculator::GetMaxEnergy()
{
    return UserDB::Level().GetMaxEnergy() + TraitCounts(maxEnergyTrait);
}

int EnergyCalculator::GetMaxEnergy(int level)
{
    return Meta::AccountLevelRepository::GetMaxEnergy(level) + TraitCounts(maxEnergyTrait);
}

int EnergyCalculator::GetEnergyCoolTime()
{
    return Meta::BaseRepository::GetEnergyCoolTime() - TraitCounts(coolTimeTrait);
}

int EnergyCalculator::GetPassedEnergyTime(const Values::DateTime& now)
{
    // A recharge clock read from a damaged save may lie centuries away.
    const double seconds = std::ceil(Values::Seconds(now - UserDB::Currency().Get().LastEnergyGetTime()));
    // Clamping comes before the cast because converting a double outside the int range is
    // undefined.
    return static_cast<int>(
        std::clamp<double>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Bonus seconds count as time already waited: a cool time of 300 with 100 passed and 20 bonus
// leaves 180. The result is negative when the interval is overdue.
std::int64_t EnergyCalculator::GetEnergyChargeSeconds(const Values::DateTime& now)
{
    return static_cast<std::int64_t>(GetEnergyCoolTime())
        - (GetPassedEnergyTime(now) + UserDB::Currency().Get().EnergyBonusSeconds());
}

std::int64_t EnergyCalculator::GetMaxEnergyChargeSeconds(const Values::DateTime& now)
{
    const auto& currency = UserDB::Currency().Get();
    // Widening the first factor keeps the product in 64 bits. With a cool time of 300, two energy
    // missing, 100 passed and 20 bonus, 480 seconds remain.
    return static_cast<std::int64_t>(GetEnergyCoolTime()) * (GetMaxEnergy() - currency.Energy())
        - GetPassedEnergyTime(now) - currency.EnergyBonusSeconds();
}

} // namespace Save
