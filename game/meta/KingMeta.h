/*
 * Describes one king row and maps its packed field names to members.
 */
#pragma once

#include "game/meta/DataModel.h"
#include "game/meta/Field.h"

#include <string>
#include <string_view>
#include <tuple>

namespace Meta {

struct KingMeta : DataModel {
    std::string Resource;
    int Attack = 0;
    int HP = 0;
    float ASpeed = 0;
    float Length = 0;

    static constexpr std::string_view Table = "King";

    // The spellings differ from the hero row: "HP" and "ASpeed" here, "Hp" and "AttackSpeed"
    // there. A name copied across would not match this table's fields.
    static constexpr auto Fields()
    {
        using R = KingMeta;
        return std::tuple { MakeField<R>("Id", &R::Id), MakeField<R>("Resource", &R::Resource),
            MakeField<R>("Attack", &R::Attack), MakeField<R>("HP", &R::HP), MakeField<R>("ASpeed", &R::ASpeed),
            MakeField<R>("Length", &R::Length) };
    }
};

} // namespace Meta
