/*
 * Describes one battle level: the score range that holds it, its king value, rewards and score
 * adjustments. The methods resolve the display name and compare this level with the one below it,
 * using other repositories, so the design data must be loaded before they are called.
 */
#pragma once

#include "game/meta/DataModel.h"
#include "game/meta/Field.h"

#include <string>
#include <string_view>
#include <tuple>

namespace Meta {

// One rating tier of the player; Id is the battle level, 1 upward.
struct BattleLevelMeta : DataModel {
    std::string Tier;
    int Level = 0;
    // A text id that GetTierNameOnly resolves through StringRepository, separate from the Tier
    // string above.
    int Name = 0;
    // Both bounds belong to the level: a score equal to MinScore does not drop out of it, and one
    // equal to MaxScore does not rise.
    int MinScore = 0;
    int MaxScore = 0;
    int King = 0;
    int Reward1 = 0;
    int Reward2 = 0;
    int Reward3 = 0;
    int ScoreBonus = 0;
    int ScorePenalty = 0;

    std::string GetTierName() const;
    std::string GetTierNameOnly() const;
    bool UnlockedHeroExists() const;
    bool KingStatusIncreases() const;

    static constexpr std::string_view Table = "BattleLevel";

    static constexpr auto Fields()
    {
        using R = BattleLevelMeta;
        return std::tuple { MakeField<R>("Id", &R::Id), MakeField<R>("Tier", &R::Tier),
            MakeField<R>("Level", &R::Level), MakeField<R>("Name", &R::Name), MakeField<R>("MinScore", &R::MinScore),
            MakeField<R>("MaxScore", &R::MaxScore), MakeField<R>("King", &R::King),
            MakeField<R>("Reward1", &R::Reward1), MakeField<R>("Reward2", &R::Reward2),
            MakeField<R>("Reward3", &R::Reward3), MakeField<R>("ScoreBonus", &R::ScoreBonus),
            MakeField<R>("ScorePenalty", &R::ScorePenalty) };
    }
};

} // namespace Meta
