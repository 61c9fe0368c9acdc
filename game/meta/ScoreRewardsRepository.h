#pragma once

#include "game/meta/ScoreRewardsMeta.h"

namespace Meta {

class ScoreRewardsRepository {
public:
    static const ScoreRewardsMeta& Get(int level);
    // The number of rows.
    static int GetMaxLevel();
};

} // namespace Meta
