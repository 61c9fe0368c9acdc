#pragma once

#include "game/meta/DataModel.h"
#include "game/meta/Field.h"

#include <string>
#include <string_view>
#include <tuple>

namespace Meta {

struct TraitMeta : DataModel {
    int Name = 0;
    int Description = 0; // a text with the placeholder {0} for the amount
    int TypeName = 0;
    int StartLevel = 0; // traits of equal StartLevel form one group
    int MaxLevel = 0;
    float Level1Counts = 0;
    float Level2Counts = 0;
    float Level3Counts = 0; // also every level above 3
    std::string CrossSelection;
    std::string Type;

    // Level 0 and below count as level 1 here (unlike TraitRepository::GetCountsAtLevel).
    float GetCounts(int level) const;
    std::string GetDescription(int level) const;
    std::string GetName() const;
    std::string GetTypeName() const;
    bool CanCrossSelection() const;
    // `countTraitLevel` is the player's level of trait 13, which player data owns.
    bool CanCountCross(int countTraitLevel) const;
    bool IsPassive() const;

    static constexpr std::string_view Table = "Trait";

    static constexpr auto Fields()
    {
        using R = TraitMeta;
        return std::tuple { MakeField<R>("Id", &R::Id), MakeField<R>("Name", &R::Name),
            MakeField<R>("Description", &R::Description), MakeField<R>("TypeName", &R::TypeName),
            MakeField<R>("StartLevel", &R::StartLevel), MakeField<R>("MaxLevel", &R::MaxLevel),
            MakeField<R>("Level1Counts", &R::Level1Counts), MakeField<R>("Level2Counts", &R::Level2Counts),
            MakeField<R>("Level3Counts", &R::Level3Counts), MakeField<R>("CrossSelection", &R::CrossSelection),
            MakeField<R>("Type", &R::Type) };
    }
};

} // namespace Meta
