/*
 * Holds, for one AI level, the figures that GetPr adds up into a summon probability. One to Seven
 * are chosen by the number of heroes on the lane, and One3 to Three3 are added for those with
 * three stars.
 */
#pragma once

#include "game/meta/DataModel.h"
#include "game/meta/Field.h"

#include <string_view>
#include <tuple>

namespace Meta {

// Id is the AI level.
struct AISummonPrMeta : DataModel {
    float One = 0;
    float Two = 0;
    float Three = 0;
    float Four = 0;
    float Five = 0;
    float Six = 0;
    float Seven = 0;
    // Added on top of the count's value, not used in its place; Three3 also covers more than three
    // such heroes.
    float One3 = 0;
    float Two3 = 0;
    float Three3 = 0;

    // `count` heroes on the lane, `star3` of them of three stars.
    float GetPr(int count, int star3) const;

    static constexpr std::string_view Table = "AISummonPr";

    static constexpr auto Fields()
    {
        using R = AISummonPrMeta;
        return std::tuple { MakeField<R>("Id", &R::Id), MakeField<R>("One", &R::One), MakeField<R>("Two", &R::Two),
            MakeField<R>("Three", &R::Three), MakeField<R>("Four", &R::Four), MakeField<R>("Five", &R::Five),
            MakeField<R>("Six", &R::Six), MakeField<R>("Seven", &R::Seven), MakeField<R>("One3", &R::One3),
            MakeField<R>("Two3", &R::Two3), MakeField<R>("Three3", &R::Three3) };
    }
};

} // namespace Meta
