#pragma once

#include "game/meta/DataModel.h"
#include "game/meta/Field.h"

#include <string>
#include <string_view>
#include <tuple>

namespace Engine {
class Random;
}

namespace Meta {

// One opponent persona.
struct BotMeta : DataModel {
    std::string BotName;
    int Tier = 0;
    int MinScore = 0;
    int MaxScore = 0;
    // Not packed: rolled at run time, the one value of a design table that changes.
    int Score = 0;

    // Score := a uniform whole number in [MinScore, MaxScore].
    void SetScore(Engine::Random& random);
    // With the game's generator.
    void SetScore();

    static constexpr std::string_view Table = "Bot";

    static constexpr auto Fields()
    {
        using R = BotMeta;
        return std::tuple { MakeField<R>("Id", &R::Id), MakeField<R>("BotName", &R::BotName),
            MakeField<R>("Tier", &R::Tier), MakeField<R>("MinScore", &R::MinScore),
            MakeField<R>("MaxScore", &R::MaxScore) };
    }
};

} // namespace Meta
