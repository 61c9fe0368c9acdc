#pragma once

#include "game/meta/ShopLevelMeta.h"

namespace Meta {

class ShopLevelRepository {
public:
    // Levels without a row use the row of level 11.
    static const ShopLevelMeta& Get(int level);
    // `level` has more slots than `level` - 1.
    static bool IsSlotIncrease(int level);
    // The next level with more slots than `level`; 20 when `level` has no row, -1 when
    // no later level adds one.
    static int GetNextSlotLevel(int level);
};

} // namespace Meta
