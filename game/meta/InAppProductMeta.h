/*
 * Describes one shop product row, with its reward, product type and shop category, and maps the
 * packed field names to these members. Its enumerated cells are all in the plain form, so sheets
 * give them as numbers.
 */
#pragma once

#include "game/meta/DataModel.h"
#include "game/meta/Enums.h"
#include "game/meta/Field.h"

#include <string>
#include <string_view>
#include <tuple>

namespace Meta {

// Id is the product id.
struct InAppProductMeta : DataModel {
    int StringId = 0;
    Meta::RewardType RewardType = Meta::RewardType::Gold;
    int RewardCounts = 0;
    Meta::ProductType ProductType = Meta::ProductType::Infinite;
    ShopCategory Category = ShopCategory::Gold;

    // Has text for gold and energy rewards; other kinds give an empty string.
    std::string GetRewardCountText() const;

    static constexpr std::string_view Table = "InAppProduct";

    static constexpr auto Fields()
    {
        using R = InAppProductMeta;
        return std::tuple { MakeField<R>("Id", &R::Id), MakeField<R>("StringId", &R::StringId),
            MakeField<R>("RewardType", &R::RewardType), MakeField<R>("RewardCounts", &R::RewardCounts),
            MakeField<R>("ProductType", &R::ProductType), MakeField<R>("Category", &R::Category) };
    }
};

} // namespace Meta
