/*
 * Finds the reward row of a login day; a day without a row is fatal.
 */
#include "game/meta/DailyRewardRepository.h"

#include "game/meta/DesignData.h"

namespace Meta {

const DailyRewardMeta& DailyRewardRepository::Get(int day)
{
    return CurrentTable<DailyRewardMeta>().At(day);
}

} // namespace Meta
