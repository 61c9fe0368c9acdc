/*
 * Declares the lookup of daily reward rows by login day.
 */
#pragma once

#include "game/meta/DailyRewardMeta.h"

namespace Meta {

class DailyRewardRepository {
public:
    // The reference points into the loaded table, so it must not outlive the game.
    static const DailyRewardMeta& Get(int day);
};

} // namespace Meta
