/*
 * Answers what the shop offers at an account level and when the next slot opens. Get() falls back
 * to a shared row for levels without one, while GetNextSlotLevel() looks at the table directly so
 * that it can tell such levels apart.
 */
#include "game/meta/ShopLevelRepository.h"

#include "game/meta/DesignData.h"

namespace Meta {

namespace {

const Dictionary<ShopLevelMeta>& Levels()
{
    return CurrentTable<ShopLevelMeta>();
}

// Account levels past the sheet's last rows share the offer of level 11.
constexpr int fallbackLevel = 11;
constexpr int levelWithoutRowNextSlot = 20;
constexpr int noNextSlot = -1;

} // namespace

const ShopLevelMeta& ShopLevelRepository::Get(int level)
{
    if (const ShopLevelMeta* row = Levels().Find(level)) {
        return *row;
    }
    return Levels().At(fallbackLevel);
}

bool ShopLevelRepository::IsSlotIncrease(int level)
{
    // Two levels past the table both resolve to the fallback row, so the result there is false.
    return Get(level).SlotCount > Get(level - 1).SlotCount;
}

int ShopLevelRepository::GetNextSlotLevel(int level)
{
    const auto& levels = Levels();
    const ShopLevelMeta* row = levels.Find(level);
    if (row == nullptr) {
        return levelWithoutRowNextSlot;
    }
    const int rowCount = static_cast<int>(levels.Count());
    // The row count stands in for the highest level, which relies on Ids running from 1. With slot
    // counts 2, 2, 3 for levels 1 to 3, level 1 gives 3 and level 3 gives -1.
    for (int next = level; next < rowCount;) {
        ++next;
        const ShopLevelMeta* later = levels.Find(next);
        if (later != nullptr && later->SlotCount > row->SlotCount) {
            return next;
        }
    }
    return noNextSlot;
}

} // namespace Meta
