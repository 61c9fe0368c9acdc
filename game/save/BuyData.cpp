/*
 * Keeps a player's purchase limits, advert counts, battle pass claims and piggy bank gold, and
 * tells observers about purchases, points and claims. A purchase takes two steps: CanBuy judges
 * the product by its type in the product table, then Buy books it in the list that the next CanBuy
 * reads. Neither calls the other, so the caller has to keep that order. DayChanged and
 * SetPassSeason empty the daily and the seasonal parts. After a load, KeepInRange bounds the
 * numbers that FromJson read.
 */
#include "game/save/BuyData.h"

#include "game/meta/BaseRepository.h"
#include "game/meta/InAppProductRepository.h"
#include "game/save/RangeFix.h"
#include "game/values/ProductId.h"

#include <algorithm>

namespace Save {

void BuyData::Init()
{
    _dailyBuy.clear();
    _passBuy.clear();
    _onceBuy.clear();
    _adReward.Clear();
    _passPoint = 0;
    _passSeason = 0;
    _piggyGold = 0;
    _premiumPassRewarded.clear();
    _freePassRewarded.clear();
}

void BuyData::ToJson(Json& out) const
{
    out["_dailyBuy"] = _dailyBuy;
    out["_passBuy"] = _passBuy;
    out["_onceBuy"] = _onceBuy;
    Json adReward = Json::object();
    // JSON object keys are strings, so product ids are written as text and turned back by ParseKey
    // in FromJson.
    _adReward.ForEach([&](int id, int count) { adReward[std::to_string(id)] = count; });
    out["_adReward"] = std::move(adReward);
    out["_passPoint"] = _passPoint;
    out["_passSeason"] = _passSeason;
    out["_piggyGold"] = _piggyGold;
    out["_premiumPassRewarded"] = _premiumPassRewarded;
    out["_freePassRewarded"] = _freePassRewarded;
}

void BuyData::FromJson(const Json& in)
{
    ReadMember(in, "_dailyBuy", _dailyBuy);
    ReadMember(in, "_passBuy", _passBuy);
    ReadMember(in, "_onceBuy", _onceBuy);
    if (const Json* adReward = FindObject(in, "_adReward")) {
        // Cleared first so that counts held before the load do not mix with the saved ones;
        // without a saved object the map stays as it was.
        _adReward.Clear();
        for (const auto& [key, value] : adReward->items()) {
            // A count such as 1.5 or "2" ends the load by exception, with the entries before it
            // already set.
            if (!value.is_number_integer()) {
                throw SaveFormatError("an advert count of _adReward is not a whole number");
            }
            _adReward.Set(ParseKey(key), value.get<int>());
        }
    }
    ReadMember(in, "_passPoint", _passPoint);
    ReadMember(in, "_passSeason", _passSeason);
    ReadMember(in, "_piggyGold", _piggyGold);
    ReadMember(in, "_premiumPassRewarded", _premiumPassRewarded);
    ReadMember(in, "_freePassRewarded", _freePassRewarded);
}

namespace {

// With counts 0, 1 and 2 another advert is granted; at 3 CanBuy refuses until DayChanged clears
// the counts.
constexpr int adTimesADay = 3;

// Text ids of the refusals.
constexpr int alreadyOwnedText = 6009;
constexpr int passSeasonOverText = 6019;
constexpr int adLimitText = 6020;
constexpr int piggyNotFullText = 285;

bool Contains(const std::vector<int>& ids, int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

// The caller passes in whether the season is over, because this class holds no clock.
bool BuyData::CanBuy(int id, bool isPassSeasonOver) const
{
    switch (Meta::InAppProductRepository::Get(id).ProductType) {
    case Meta::ProductType::Infinite:
        return true;
    case Meta::ProductType::OnceADay:
        return !Contains(_dailyBuy, id);
    case Meta::ProductType::Pass:
        return !isPassSeasonOver && !Contains(_passBuy, id);
    case Meta::ProductType::Ad: {
        const int* granted = _adReward.Find(id);
        return granted == nullptr || *granted < adTimesADay;
    }
    case Meta::ProductType::OnceInAccount:
        // The piggy bank has a second condition besides being bought once: it must be full.
        if (id == Values::ProductId::piggyBankId && !IsPiggyFull()) {
            return false;
        }
        return !Contains(_onceBuy, id);
    }
    return false;
}

// Explains a refusal that CanBuy has already given and does not test the limit again. A pass
// product that is not owned therefore reports the season as over, even if asked while the season
// runs.
int BuyData::CannotBuyReason(int id) const
{
    switch (Meta::InAppProductRepository::Get(id).ProductType) {
    case Meta::ProductType::Infinite:
        return -1;
    case Meta::ProductType::Pass:
        return Contains(_passBuy, id) ? alreadyOwnedText : passSeasonOverText;
    case Meta::ProductType::Ad:
        return adLimitText;
    case Meta::ProductType::OnceInAccount:
        if (id == Values::ProductId::piggyBankId) {
            // A full bank can only have been refused because its product is already owned.
            return IsPiggyFull() ? alreadyOwnedText : piggyNotFullText;
        }
        return alreadyOwnedText;
    default:
        return alreadyOwnedText;
    }
}

bool BuyData::HaveProduct(Meta::ProductType type, int productId) const
{
    switch (type) {
    case Meta::ProductType::OnceADay:
        return Contains(_dailyBuy, productId);
    case Meta::ProductType::OnceInAccount:
        return Contains(_onceBuy, productId);
    case Meta::ProductType::Pass:
        return Contains(_passBuy, productId);
    // Advert and unlimited products are not kept as owned, so the answer for them is false.
    default:
        return false;
    }
}

// Books without checking the limit; a second call for the same id adds it to the list twice.
void BuyData::Buy(Meta::ProductType type, int id)
{
    switch (type) {
    case Meta::ProductType::Ad:
        if (int* granted = _adReward.Find(id)) {
            *granted += 1;
        } else {
            _adReward.Set(id, 1);
        }
        break;
    case Meta::ProductType::OnceADay:
        _dailyBuy.push_back(id);
        break;
    case Meta::ProductType::Pass:
        _passBuy.push_back(id);
        break;
    case Meta::ProductType::OnceInAccount:
        _onceBuy.push_back(id);
        break;
    // Nothing limits these products, so nothing is booked, but observers are still told.
    case Meta::ProductType::Infinite:
        break;
    }
    Notify(ObserverType::ShopProductBuy);
}

void BuyData::DayChanged()
{
    _dailyBuy.clear();
    _adReward.Clear();
}

// Gold beyond the capacity is lost: with a capacity of 1000, adding 80 to 950 leaves 1000.
void BuyData::AddPiggyGold(int gold)
{
    const int max = Meta::BaseRepository::GetMaxPiggyBank();
    if (HaveProduct(Meta::ProductType::OnceInAccount, Values::ProductId::piggyBankId) || _piggyGold >= max) {
        return;
    }
    int piggy = _piggyGold + gold;
    if (piggy >= max) {
        // The piggy product becomes available.
        Notify(ObserverType::ShopProductBuy);
        piggy = max;
    }
    _piggyGold = piggy;
    Notify(ObserverType::Piggy);
}

bool BuyData::IsPiggyFull() const
{
    return _piggyGold >= Meta::BaseRepository::GetMaxPiggyBank();
}

void BuyData::AddPassPoint(int add)
{
    _passPoint = AddWithin(_passPoint, add, 0, CountCeiling);
    Notify(ObserverType::PassPoint);
}

// Points and claims are cleared together with the season's purchases, since they count only for
// the season they were earned in.
void BuyData::SetPassSeason(int season)
{
    _passBuy.clear();
    _passPoint = 0;
    _passSeason = season;
    _premiumPassRewarded.clear();
    _freePassRewarded.clear();
    Notify(ObserverType::ShopProductBuy);
}

bool BuyData::IsPassRewarded(bool isPremium, int id) const
{
    return Contains(isPremium ? _premiumPassRewarded : _freePassRewarded, id);
}

// Adds the id without looking for a duplicate; BuyRepository::GetPassReward checks the claim
// first.
void BuyData::AddPassRewarded(bool isPremium, int id)
{
    (isPremium ? _premiumPassRewarded : _freePassRewarded).push_back(id);
    Notify(ObserverType::PassRewarded);
}

void BuyData::KeepInRange(RangeFix& fix)
{
    fix.Clamp("_passPoint", _passPoint, 0, CountCeiling);
    fix.Clamp("_passSeason", _passSeason, 0, CountCeiling);
    // The upper bound comes from the design data, so a saved amount above the present capacity is
    // cut down to it.
    fix.Clamp("_piggyGold", _piggyGold, 0, Meta::BaseRepository::GetMaxPiggyBank());
    for (const int id : _adReward.Keys()) {
        fix.Clamp("_adReward", *_adReward.Find(id), 0, CountCeiling);
    }
}

} // namespace Save
