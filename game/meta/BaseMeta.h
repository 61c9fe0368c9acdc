/*
 * Holds one numbered constant of the Base table as a float; BaseRepository::Constant tells which
 * Id is which and its accessors round where a whole number is wanted.
 */
#pragma once

#include "game/meta/DataModel.h"
#include "game/meta/Field.h"

#include <string_view>
#include <tuple>

namespace Meta {

// One tuning constant.
struct BaseMeta : DataModel {
    float Counts = 0;

    static constexpr std::string_view Table = "Base";

    static constexpr auto Fields()
    {
        using R = BaseMeta;
        return std::tuple { MakeField<R>("Id", &R::Id), MakeField<R>("Counts", &R::Counts) };
    }
};

} // namespace Meta
