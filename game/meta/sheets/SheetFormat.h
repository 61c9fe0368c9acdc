#pragma once

#include "game/meta/SkillMeta.h"
#include "game/meta/sheets/SheetRow.h"

#include <string_view>
#include <tuple>
#include <vector>

namespace Meta {

// How the sheet of Row lays out its fields. By default one column per field, named as
// the field (or as the field's Column), read in the field's cell form.
template <typename Row> struct SheetFormat {
    static std::vector<std::string_view> Columns()
    {
        return std::apply([](const auto&... field) { return std::vector<std::string_view> { field.SheetColumn()... }; },
            Row::Fields());
    }

    static Row Read(SheetRow& cells)
    {
        Row row;
        std::apply([&](const auto&... field) { (cells.Read(field.SheetColumn(), row.*field.Member, field.Form), ...); },
            Row::Fields());
        return row;
    }
};

// The skill sheet packs the target, the effect strength, the animation and the
// particles into colon-separated cells.
template <> struct SheetFormat<SkillMeta> {
    static std::vector<std::string_view> Columns();
    static SkillMeta Read(SheetRow& cells);
};

} // namespace Meta
