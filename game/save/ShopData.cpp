/*
 * Holds one shop offer: its JSON form, copying into another slot, the purchase mark and the limits
 * on loaded amounts.
 */
#include "game/save/ShopData.h"

#include "game/save/RangeFix.h"
#include "game/save/UserDB.h"

namespace Save {

void ShopData::ToJson(Json& out) const
{
    out["_id"] = _id;
    out["_characterId"] = _characterId;
    out["_isSpecial"] = _isSpecial;
    out["_price"] = _price;
    out["_count"] = _count;
    out["_isPurchased"] = _isPurchased;
}

void ShopData::FromJson(const Json& in)
{
    ReadMember(in, "_id", _id);
    ReadMember(in, "_characterId", _characterId);
    ReadMember(in, "_isSpecial", _isSpecial);
    ReadMember(in, "_price", _price);
    ReadMember(in, "_count", _count);
    ReadMember(in, "_isPurchased", _isPurchased);
}

void ShopData::Init(const ShopData& shop)
{
    _characterId = shop._characterId;
    _isSpecial = shop._isSpecial;
    _price = shop._price;
    _count = shop._count;
    _isPurchased = shop._isPurchased;
}

bool ShopData::Buy()
{
    // Gold equal to the price is enough: 100 gold buys an offer at 100, 99 does not. A refusal
    // changes nothing.
    if (_isPurchased || UserDB::Currency().GetGold() < _price) {
        return false;
    }
    _isPurchased = true;
    return true;
}

void ShopData::KeepInRange(RangeFix& fix)
{
    // Only the two amounts are limited; ids and flags stay as loaded.
    fix.Clamp("shop _price", _price, 0, CountCeiling);
    fix.Clamp("shop _count", _count, 0, CountCeiling);
}

} // namespace Save
