/*
 * Holds gold, energy and the shop offers, and changes them so that they stay within their bounds.
 * AddGold and AddEnergy each clamp the result, notify observers and ask for a save. The clock must
 * be set before Init or AddEnergy runs, since both read it. Loading goes through FromJson and then
 * KeepInRange, which also drops offers for heroes that no longer exist.
 */
#include "game/save/CurrencyData.h"

#include "engine/core/Fatal.h"
#include "game/meta/AccountLevelRepository.h"
#include "game/meta/CharacterRepository.h"
#include "game/save/EnergyCalculator.h"
#include "game/save/RangeFix.h"
#include "game/save/SaveRepository.h"
#include "game/services/IClock.h"

#include <algorithm>

namespace Save {

void CurrencyData::Init()
{
    _gold = 0;
    _energy = Meta::AccountLevelRepository::GetMaxEnergy(1);
    _lastEnergyGetTime = TimeAPI().GetNow();
    _energyBonusSeconds = 0;
    _shop.Clear();
    // A full refresh for a new player: it stamps the refresh time and uses shop level 1.
    RefreshShop(false, true);
}

const Services::IClock& CurrencyData::TimeAPI() const
{
    if (_timeAPI == nullptr) {
        Engine::Fatal("currency data used before its clock was set");
    }
    return *_timeAPI;
}

void CurrencyData::AddGold(std::int64_t add)
{
    // A negative amount spends, and the result stops at 0.
    _gold = AddWithin<std::int64_t>(_gold, add, 0, GoldCeiling);
    Subject::Notify(ObserverType::Gold);
    SaveRepository::Instance().Save();
}

// With a cap of 30, spending 5 at 30 leaves 25 and starts the recharge clock now, while spending
// at 25 leaves the clock alone. A reward of 5 at 28 gives 33, as rewards may pass the cap.
void CurrencyData::AddEnergy(int add, bool isNatural)
{
    const Values::DateTime now = TimeAPI().GetNow();
    const int max = EnergyCalculator::GetMaxEnergy();
    // Any gain drops the old bonus; only a reward that fills the energy sets a new one below.
    if (add > 0) {
        _energyBonusSeconds = 0;
    }
    if (add < 0 && _energy == max) {
        // Spending from the cap starts the recharge clock.
        _lastEnergyGetTime = now;
        _energy = max + add;
    } else if (add > 0 && !isNatural && _energy < max && _energy + add >= max) {
        // A reward that fills the energy keeps the part of the interval already served.
        _energyBonusSeconds = EnergyCalculator::GetPassedEnergyTime(now);
        _energy += add;
    } else if (add > 0 && isNatural) {
        _lastEnergyGetTime = now;
        // Above the cap a recharge moves the clock but adds nothing.
        if (_energy <= max) {
            _energy += add;
        }
    } else if (add < 0) {
        _energy += add;
    } else if (_energy <= max || !isNatural) {
        _energy += add;
    }
    _energy = std::clamp(_energy, 0, CountCeiling);
    Subject::Notify(ObserverType::Energy);
    SaveRepository::Instance().Save();
}

void CurrencyData::SetLoginDate()
{
    _lastLoginDate = TimeAPI().GetNow();
}

// This overload hides the one in Subject, which is why the calls in this class name Subject
// explicitly.
void CurrencyData::Notify()
{
    Subject::Notify(ObserverType::Energy);
}

void CurrencyData::ToJson(Json& out) const
{
    out["_gold"] = _gold;
    out["_energy"] = _energy;
    WriteDate(out, "_lastLoginDate", _lastLoginDate);
    WriteDate(out, "_lastEnergyGetTime", _lastEnergyGetTime);
    out["_energyBonusSeconds"] = _energyBonusSeconds;
    WriteDate(out, "_lastShopRefreshTime", _lastShopRefreshTime);
    Json shop = Json::object();
    _shop.ForEach([&](int slot, const ShopData& offer) { offer.ToJson(shop[std::to_string(slot)]); });
    out["_shop"] = std::move(shop);
}

void CurrencyData::FromJson(const Json& in)
{
    ReadMember(in, "_gold", _gold);
    ReadMember(in, "_energy", _energy);
    ReadDate(in, "_lastLoginDate", _lastLoginDate);
    ReadDate(in, "_lastEnergyGetTime", _lastEnergyGetTime);
    ReadMember(in, "_energyBonusSeconds", _energyBonusSeconds);
    ReadDate(in, "_lastShopRefreshTime", _lastShopRefreshTime);
    if (const Json* shop = FindObject(in, "_shop")) {
        _shop.Clear();
        for (const auto& [key, value] : shop->items()) {
            if (!value.is_object()) {
                throw SaveFormatError("shop slot " + key + " is not an object");
            }
            // The offer is stored first and then filled in place.
            _shop.Set(ParseKey(key), ShopData()).FromJson(value);
        }
    }
}

void CurrencyData::KeepInRange(RangeFix& fix)
{
    fix.Clamp("_gold", _gold, std::int64_t { 0 }, GoldCeiling);
    fix.Clamp("_energy", _energy, 0, CountCeiling);
    fix.Clamp("_energyBonusSeconds", _energyBonusSeconds, 0, CountCeiling);
    const std::vector<int> heroes = Meta::CharacterRepository::GetIds();
    // Works on a copy of the keys, because the loop erases from the map.
    for (const int slot : std::vector<int>(_shop.Keys())) {
        ShopData& offer = *_shop.Find(slot);
        if (std::find(heroes.begin(), heroes.end(), offer.CharacterId()) == heroes.end()) {
            fix.Dropped("shop offer " + std::to_string(slot));
            _shop.Erase(slot);
        } else {
            offer.KeepInRange(fix);
        }
    }
}

} // namespace Save
