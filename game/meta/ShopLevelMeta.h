#pragma once

#include "game/meta/DataModel.h"
#include "game/meta/Field.h"

#include <string_view>
#include <tuple>
#include <vector>

namespace Meta {

// Id is the account level.
struct ShopLevelMeta : DataModel {
    std::vector<int> Character; // hero ids whose gemstones the shop offers
    int SlotCount = 0;

    static constexpr std::string_view Table = "ShopLevel";

    static constexpr auto Fields()
    {
        using R = ShopLevelMeta;
        return std::tuple { MakeField<R>("Id", &R::Id), MakeField<R>("Character", &R::Character),
            MakeField<R>("SlotCount", &R::SlotCount) };
    }
};

} // namespace Meta
