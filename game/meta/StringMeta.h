#pragma once

#include "game/meta/DataModel.h"
#include "game/meta/Field.h"

#include <string>
#include <string_view>
#include <tuple>

namespace Meta {

// One text in both languages, line breaks already resolved.
struct StringMeta : DataModel {
    std::string En;
    std::string Kr;

    static constexpr std::string_view Table = "String";

    static constexpr auto Fields()
    {
        using R = StringMeta;
        return std::tuple { MakeField<R>("Id", &R::Id), MakeField<R>("En", &R::En, CellForm::Text),
            MakeField<R>("Kr", &R::Kr, CellForm::Text) };
    }
};

} // namespace Meta
