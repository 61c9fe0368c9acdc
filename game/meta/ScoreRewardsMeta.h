/*
 * Holds one score-reward row: the score to reach and the reward given for it. Fields() ties each
 * member to its name in the packed table, which is what RowCodec walks to encode and decode.
 */
#pragma once

#include "game/meta/DataModel.h"
#include "game/meta/Enums.h"
#include "game/meta/Field.h"

#include <string_view>
#include <tuple>

namespace Meta {

// Id is the score-reward level, 1 upward.
struct ScoreRewardsMeta : DataModel {
    int GoalScore = 0;
    Meta::RewardType RewardType = Meta::RewardType::Gold;
    int RewardValue = 0;
    int RewardCounts = 0;

    static constexpr std::string_view Table = "ScoreRewards";

    static constexpr auto Fields()
    {
        using R = ScoreRewardsMeta;
        // Decoding fails on the first listed name that a row lacks, so a change here needs the
        // table packed again.
        return std::tuple { MakeField<R>("Id", &R::Id), MakeField<R>("GoalScore", &R::GoalScore),
            MakeField<R>("RewardType", &R::RewardType), MakeField<R>("RewardValue", &R::RewardValue),
            MakeField<R>("RewardCounts", &R::RewardCounts) };
    }
};

} // namespace Meta
