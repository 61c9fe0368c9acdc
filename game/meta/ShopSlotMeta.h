#pragma once

#include "game/meta/DataModel.h"
#include "game/meta/Field.h"

#include <string_view>
#include <tuple>

namespace Meta {

// Id is the slot index + 1; the gemstone range is inclusive.
struct ShopSlotMeta : DataModel {
    int MinGemstoneCounts = 0;
    int MaxGemstoneCounts = 0;

    static constexpr std::string_view Table = "ShopSlot";

    static constexpr auto Fields()
    {
        using R = ShopSlotMeta;
        return std::tuple { MakeField<R>("Id", &R::Id), MakeField<R>("MinGemstoneCounts", &R::MinGemstoneCounts),
            MakeField<R>("MaxGemstoneCounts", &R::MaxGemstoneCounts) };
    }
};

} // namespace Meta
