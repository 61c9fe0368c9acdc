/*
 * Stocks the gemstone shop and sells from it. RefreshShop takes the slot count and the heroes from
 * the shop level, then either replaces the offers or only fits the slots to the level, and marks
 * the shop condition as pending. BuyStuff marks the offer as bought, takes the gold, then gives
 * the gemstones and advances the mission.
 */
#include "engine/core/Random.h"
#include "game/meta/BaseRepository.h"
#include "game/meta/DesignData.h"
#include "game/meta/ShopLevelRepository.h"
#include "game/meta/ShopSlotRepository.h"
#include "game/save/ConditionChecker.h"
#include "game/save/CurrencyData.h"
#include "game/save/UserDB.h"
#include "game/services/IClock.h"

#include <cmath>

namespace Save {

namespace {

// A fresh offer for slot `idx` from the heroes of `level`. Slot 0 is the discounted one;
// the discount applies to the whole price before it is rounded up.
ShopData NewOffer(int idx, const Meta::ShopLevelMeta& level)
{
    // An empty list would make the last index -1 and leave nothing to draw from.
    if (level.Character.empty()) {
        Engine::Fatal("shop level {} offers no hero", level.Id);
    }
    Engine::Random& random = Meta::DesignData::Current().GetRandom();
    const int last = static_cast<int>(level.Character.size()) - 1;
    const int characterId = level.Character[static_cast<std::size_t>(random.Range(0, last))];
    const int count = Meta::ShopSlotRepository::GetRandomCount(idx);
    const bool isSpecial = idx == 0;
    const double factor = isSpecial ? static_cast<double>(random.Range(0.6f, 0.9f)) : 1.0;
    // With a factor of 0.75, a gem price of 15 and a count of 10, 112.5 becomes 113; rounding the
    // single price first would give 120.
    const int price = static_cast<int>(std::ceil(factor * Meta::BaseRepository::GetGemPrice() * count));
    return ShopData(idx, characterId, isSpecial, price, count);
}

} // namespace

void CurrencyData::RefreshShop(bool isAdd, bool isInitial)
{
    ConditionChecker::Instance().SetCondition(ConditionType::ShopGemstone);
    // A new player is stocked from level 1 directly, without asking the player's level data.
    const Meta::ShopLevelMeta& level = isInitial ? Meta::ShopLevelRepository::Get(1) : UserDB::Level().GetShopMeta();
    const int slots = level.SlotCount;

    if (isAdd) {
        const std::vector<int> keys = _shop.Keys();
        for (const int idx : keys) {
            // Slots count from 0, so with 4 slots the offers 4 and above go.
            if (idx >= slots) {
                _shop.Erase(idx);
            }
        }
        // Existing offers stay as they are, bought or not.
        for (int idx = 0; idx < slots; ++idx) {
            if (!_shop.Contains(idx)) {
                _shop.Set(idx, NewOffer(idx, level));
            }
        }
    } else {
        _lastShopRefreshTime = TimeAPI().GetNow();
        for (int idx = 0; idx < slots; ++idx) {
            if (ShopData* offer = _shop.Find(idx)) {
                offer->Init(NewOffer(idx, level));
            } else {
                _shop.Set(idx, NewOffer(idx, level));
            }
        }
    }

    if (!isInitial) {
        Subject::Notify(isAdd ? ObserverType::ShopAdd : ObserverType::ShopRefresh);
    }
}

void CurrencyData::BuyStuff(int shopId)
{
    ShopData* offer = _shop.Find(shopId);
    // Buy comes last in the test, so a missing slot ends here without touching an offer.
    if (offer == nullptr || !offer->Buy()) {
        return;
    }
    AddGold(-static_cast<std::int64_t>(offer->Price()));
    UserDB::Hero().AddGemstone(offer->CharacterId(), offer->Count());
    UserDB::Mission().Do(Meta::MissionType::BuyGemstone, offer->Count());
}

} // namespace Save
