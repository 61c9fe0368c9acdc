/*
 * Pays out rewards by type, and on a login check refills the energy earned while away and starts a
 * new day's limits. CheckDailyLogin runs the refill on each call, but the login count, daily
 * reward and reset only when the local date has changed.
 */
#include "game/save/CurrencyRepository.h"

#include "game/meta/DailyRewardRepository.h"
#include "game/save/EnergyCalculator.h"
#include "game/save/UserDB.h"
#include "game/services/IClock.h"

#include <algorithm>
#include <cmath>

namespace Save {

namespace {

// Login days with a daily reward.
constexpr int rewardedLoginDays = 7;

} // namespace

void CurrencyRepository::GetReward(Meta::RewardType type, int count, int optionValue)
{
    switch (type) {
    case Meta::RewardType::Gold:
        AddGold(count);
        break;
    case Meta::RewardType::Energy:
        AddEnergy(count, false);
        break;
    case Meta::RewardType::Gemstone:
        UserDB::Hero().AddGemstone(optionValue, count);
        break;
    // Nothing is paid out here; owning the pass is booked by BuyData::Buy.
    case Meta::RewardType::Pass:
        break;
    }
}

void CurrencyRepository::GetOfflineEnergy()
{
    const Values::DateTime now = _timeAPI.GetNow();
    const double elapsed = Values::Seconds(now - _currency.LastEnergyGetTime());
    const int cool = EnergyCalculator::GetEnergyCoolTime();
    const int max = EnergyCalculator::GetMaxEnergy();
    // A clock that went backwards gives a negative count, which grants nothing.
    const long long intervals = static_cast<long long>(std::trunc(elapsed / cool));
    // Above the cap the difference is negative, so the check below keeps surplus energy untouched.
    const int add = static_cast<int>(std::min<long long>(intervals, max - _currency.Energy()));
    _currency.Notify();
    if (add <= 0) {
        return;
    }
    AddEnergy(add, true);
    if (add == max) {
        return;
    }
    const long long served = static_cast<long long>(elapsed) % cool;
    // Follows AddEnergy because a natural grant sets the clock to now. After 1000 seconds with 300
    // per point and enough room, 3 points are added and the clock goes back by the remaining 100.
    _currency.SetLastEnergyGetTime(now - std::chrono::seconds(served));
}

bool CurrencyRepository::CheckDailyLogin()
{
    GetOfflineEnergy();
    const Values::DateTime now = _timeAPI.GetNow();
    if (now.LocalDate() == _currency.LastLoginDate().LocalDate()) {
        return false;
    }
    auto& records = UserDB::Record();
    // Counted before it is read, so the first login takes reward 1.
    records.AddRecord(RecordType::LoginDay, 1);
    _currency.SetLoginDate();
    const int day = records.GetAsInt(RecordType::LoginDay);
    if (day <= rewardedLoginDays) {
        const auto& reward = Meta::DailyRewardRepository::Get(day);
        GetReward(reward.RewardType, reward.RewardCounts, reward.RewardValue);
    }
    UserDB::Buy().DayChanged();
    return true;
}

} // namespace Save
