/*
 * Describes one battle-pass step as a free and a premium reward, each with a kind, count and
 * value, plus a points figure. Fields() maps the packed names to these members.
 */
#pragma once

#include "game/meta/DataModel.h"
#include "game/meta/Enums.h"
#include "game/meta/Field.h"

#include <string>
#include <string_view>
#include <tuple>

namespace Meta {

// One battle-pass step.
struct PassMeta : DataModel {
    // No RewardType member is 0, so the default names Gold, which is 1.
    RewardType FreeRewardType = RewardType::Gold;
    int FreeRewardCounts = 0;
    int FreeRewardValue = 0;
    RewardType PremiumRewardType = RewardType::Gold;
    int PremiumRewardCounts = 0;
    int PremiumRewardValue = 0;
    int NeedPoints = 0;

    std::string GetRewardName(bool isPremium) const;

    static constexpr std::string_view Table = "Pass";

    static constexpr auto Fields()
    {
        using R = PassMeta;
        // Both reward kinds use the plain form, so their cells hold numbers, such as 4 for Pass.
        return std::tuple { MakeField<R>("Id", &R::Id), MakeField<R>("FreeRewardType", &R::FreeRewardType),
            MakeField<R>("FreeRewardCounts", &R::FreeRewardCounts),
            MakeField<R>("FreeRewardValue", &R::FreeRewardValue),
            MakeField<R>("PremiumRewardType", &R::PremiumRewardType),
            MakeField<R>("PremiumRewardCounts", &R::PremiumRewardCounts),
            MakeField<R>("PremiumRewardValue", &R::PremiumRewardValue), MakeField<R>("NeedPoints", &R::NeedPoints) };
    }
};

} // namespace Meta
