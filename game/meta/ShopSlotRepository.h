#pragma once

#include "game/meta/ShopSlotMeta.h"

namespace Meta {

class ShopSlotRepository {
public:
    // The row of slot index `idx` (Id idx + 1).
    static const ShopSlotMeta& Get(int idx);
    // A uniform gemstone count within the slot's range, both ends included.
    static int GetRandomCount(int idx);
};

} // namespace Meta
