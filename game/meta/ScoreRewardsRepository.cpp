/*
 * Looks up score rewards by level; the row count equals the highest level only while Ids run from
 * 1 without gaps.
 */
#include "game/meta/ScoreRewardsRepository.h"

#include "game/meta/DesignData.h"

namespace Meta {

const ScoreRewardsMeta& ScoreRewardsRepository::Get(int level)
{
    return CurrentTable<ScoreRewardsMeta>().At(level);
}

int ScoreRewardsRepository::GetMaxLevel()
{
    return static_cast<int>(CurrentTable<ScoreRewardsMeta>().Count());
}

} // namespace Meta
