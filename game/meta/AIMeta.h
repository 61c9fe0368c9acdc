/*
 * Describes one row of the AI table, which sets how the opponent plays at one AI level. Fields()
 * pairs each column name with the member that holds it, so a member added here must be added there
 * too, or it has no column. AIRepository looks the rows up by Id.
 */
#pragma once

#include "game/meta/DataModel.h"
#include "game/meta/Field.h"

#include <string_view>
#include <tuple>
#include <vector>

namespace Meta {

// Id is the AI level.
struct AIMeta : DataModel {
    int MinCharacterLevel = 0;
    int MaxCharacterLevel = 0;
    int BonusCardCoolTime = 0;
    float CallDelay = 0;
    float BestProbability = 0;
    std::vector<int> Selectables; // hero ids the AI's five deck heroes are drawn from
    int King = 0;
    int Tier = 0; // battle level the opponent poses at
    std::vector<int> TraitId1;
    std::vector<int> TraitId2;
    std::vector<int> TraitId3;
    int TraitLevel = 0;
    int StartDelay = 0;
    // Both ends of the bot id range for this level, inclusive. With 11 and 20 one of ten ids is
    // drawn, and BotRepository then looks that id up, so each id in the range needs a Bot row.
    int BotMin = 0;
    int BotMax = 0;

    static constexpr std::string_view Table = "AI";

    static constexpr auto Fields()
    {
        using R = AIMeta;
        // R is named explicitly because Id is inherited: the type of &R::Id refers to DataModel,
        // not to AIMeta.
        return std::tuple { MakeField<R>("Id", &R::Id), MakeField<R>("MinCharacterLevel", &R::MinCharacterLevel),
            MakeField<R>("MaxCharacterLevel", &R::MaxCharacterLevel),
            MakeField<R>("BonusCardCoolTime", &R::BonusCardCoolTime), MakeField<R>("CallDelay", &R::CallDelay),
            MakeField<R>("BestProbability", &R::BestProbability), MakeField<R>("Selectables", &R::Selectables),
            MakeField<R>("King", &R::King), MakeField<R>("Tier", &R::Tier), MakeField<R>("TraitId1", &R::TraitId1),
            MakeField<R>("TraitId2", &R::TraitId2), MakeField<R>("TraitId3", &R::TraitId3),
            MakeField<R>("TraitLevel", &R::TraitLevel), MakeField<R>("StartDelay", &R::StartDelay),
            MakeField<R>("BotMin", &R::BotMin), MakeField<R>("BotMax", &R::BotMax) };
    }
};

} // namespace Meta
