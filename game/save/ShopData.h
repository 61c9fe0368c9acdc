#pragma once

#include "game/save/SaveJson.h"

namespace Save {

class RangeFix;

// One gemstone-shop offer; `_id` is its slot index.
class ShopData {
public:
    ShopData() = default;
    ShopData(int id, int characterId, bool isSpecial, int price, int count)
        : _id(id)
        , _characterId(characterId)
        , _isSpecial(isSpecial)
        , _price(price)
        , _count(count)
    {
    }

    int Id() const { return _id; }
    int CharacterId() const { return _characterId; }
    bool IsSpecial() const { return _isSpecial; }
    int Price() const { return _price; }
    int Count() const { return _count; }
    bool IsPurchased() const { return _isPurchased; }

    // Copies every field of `shop` but the slot index.
    void Init(const ShopData& shop);
    // Marks the offer bought when it is not yet and the gold covers it; takes no gold.
    bool Buy();

    void ToJson(Json& out) const;
    void FromJson(const Json& in);
    // Brings loaded values into range (see RangeFix).
    void KeepInRange(RangeFix& fix);

private:
    int _id = 0;
    int _characterId = 0;
    bool _isSpecial = false;
    int _price = 0;
    int _count = 0;
    bool _isPurchased = false;
};

} // namespace Save
