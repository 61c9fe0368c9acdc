#pragma once

#include "game/meta/DataModel.h"
#include "game/meta/Field.h"

#include <string_view>
#include <tuple>

namespace Meta {

// Id is the account level, 1 upward.
struct AccountLevelMeta : DataModel {
    int NeedExp = 0; // to rise from level Id - 1 to this level
    int MaxEnergy = 0;

    static constexpr std::string_view Table = "AccountLevel";

    static constexpr auto Fields()
    {
        using R = AccountLevelMeta;
        return std::tuple { MakeField<R>("Id", &R::Id), MakeField<R>("NeedExp", &R::NeedExp),
            MakeField<R>("MaxEnergy", &R::MaxEnergy) };
    }
};

} // namespace Meta
