/*
 * Maps a zero-based slot index to its row, whose Ids start at 1, and draws gemstone counts with
 * the design data's own random generator.
 */
#include "game/meta/ShopSlotRepository.h"

#include "engine/core/Random.h"
#include "game/meta/DesignData.h"

namespace Meta {

const ShopSlotMeta& ShopSlotRepository::Get(int idx)
{
    return CurrentTable<ShopSlotMeta>().At(idx + 1);
}

int ShopSlotRepository::GetRandomCount(int idx)
{
    const ShopSlotMeta& row = Get(idx);
    return DesignData::Current().GetRandom().Range(row.MinGemstoneCounts, row.MaxGemstoneCounts);
}

} // namespace Meta
