#pragma once

#include "game/services/ranking/RankingData.h"

#include <vector>

namespace Engine {
class Random;
}

namespace Services {

// The rank shown for a player who is not among the fetched rows. Without a sign-in,
// on an empty board or with a score of 0 there is no rank (-1, shown "-"). A score
// equal to the last row's takes its rank. Otherwise the board is taken to continue
// the way its last row suggests: E = `maxRecordCount` x 0.5 x last score / score (in
// single precision, whole), plus a random 1 <= r < E - last rank; when that range is
// empty, the first rank below the last row.
int EstimateRank(const std::vector<RankingData>& rows, std::int64_t score, bool signedIn, int maxRecordCount,
    Engine::Random& random);

} // namespace Services
