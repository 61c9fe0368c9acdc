#pragma once

#include "engine/core/Component.h"
#include "game/services/ranking/RankingData.h"

#include <string>

namespace Screens {

// One row of the leaderboard: medal for the first three, rank, tier, name and score.
// Rows come from other players' documents, so the name is drawn as plain text and the
// tier is kept within the tier table.
class RankingView final : public Engine::Component {
public:
    void Set(const Services::RankingData& data);

    // "-" for no rank (0 or below), else the rank.
    static std::string RankText(int rank);
};

} // namespace Screens
