/*
 * Describes one mission step, with its goal and its reward, and maps the packed field names to
 * these members. The step's title is kept as a string id and resolved by GetName().
 */
#pragma once

#include "game/meta/DataModel.h"
#include "game/meta/Enums.h"
#include "game/meta/Field.h"

#include <string>
#include <string_view>
#include <tuple>

namespace Meta {

// One mission step; Id is the step, 1 upward.
struct MissionMeta : DataModel {
    int StringId = 0;
    MissionType Type = MissionType::FinishBattle;
    int GoalCount = 0;
    Meta::RewardType RewardType = Meta::RewardType::Gold;
    int RewardValue = 0; // hero id of a gemstone reward
    int RewardCount = 0;

    std::string GetName() const;

    static constexpr std::string_view Table = "Mission";

    static constexpr auto Fields()
    {
        using R = MissionMeta;
        // The two enumerated fields are spelled differently in a sheet: Type by member name, such
        // as "KillEnemy", and RewardType by number, such as 3 for Gemstone.
        return std::tuple { MakeField<R>("Id", &R::Id), MakeField<R>("StringId", &R::StringId),
            MakeField<R>("Type", &R::Type, CellForm::MemberName), MakeField<R>("GoalCount", &R::GoalCount),
            MakeField<R>("RewardType", &R::RewardType), MakeField<R>("RewardValue", &R::RewardValue),
            MakeField<R>("RewardCount", &R::RewardCount) };
    }
};

} // namespace Meta
