#pragma once

#include "game/meta/DataModel.h"
#include "game/meta/Field.h"

#include <string_view>
#include <tuple>

namespace Meta {

// Id is the hero level reached; the cost is paid to reach it.
struct CharacterLevelMeta : DataModel {
    int NeedGemstone = 0;
    int NeedGold = 0;

    static constexpr std::string_view Table = "CharacterLevel";

    static constexpr auto Fields()
    {
        using R = CharacterLevelMeta;
        return std::tuple { MakeField<R>("Id", &R::Id),
            MakeField<R>("NeedGemstone", &R::NeedGemstone, CellForm::Plain, "NeedCharacter"),
            MakeField<R>("NeedGold", &R::NeedGold) };
    }
};

} // namespace Meta
