/*
 * Describes the reward row of one login day and maps its packed field names to members.
 */
#pragma once

#include "game/meta/DataModel.h"
#include "game/meta/Enums.h"
#include "game/meta/Field.h"

#include <string_view>
#include <tuple>

namespace Meta {

// Id is the login day, 1 to 7.
struct DailyRewardMeta : DataModel {
    // Written with Meta:: because the member shares the enumeration's name and hides it inside the
    // struct.
    Meta::RewardType RewardType = Meta::RewardType::Gold;
    int RewardValue = 0;
    int RewardCounts = 0;

    static constexpr std::string_view Table = "DailyReward";

    static constexpr auto Fields()
    {
        using R = DailyRewardMeta;
        // RewardType keeps the plain form, so its cell holds a number, such as 2 for Energy.
        return std::tuple { MakeField<R>("Id", &R::Id), MakeField<R>("RewardType", &R::RewardType),
            MakeField<R>("RewardValue", &R::RewardValue), MakeField<R>("RewardCounts", &R::RewardCounts) };
    }
};

} // namespace Meta
