/*
 * Guesses a rank for a player outside the fetched rows by scaling from the last row, which must be
 * the lowest.
 */
#include "game/services/ranking/RankEstimate.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <limits>

namespace Services {

int EstimateRank(
    const std::vector<RankingData>& rows, std::int64_t score, bool signedIn, int maxRecordCount, Engine::Random& random)
{
    if (!signedIn || rows.empty() || score == 0) {
        return -1;
    }
    const RankingData& last = rows.back();
    if (last.score == score) {
        return last.rank;
    }
    // Kept well inside int so that the sums below cannot overflow.
    constexpr float Ceiling = static_cast<float>(std::numeric_limits<int>::max() / 4);
    // With 100 records, a last score of 500 and a score of 100, this gives 100 x 0.5 x 500 / 100 =
    // 250.
    const float estimate
        = static_cast<float>(maxRecordCount) * 0.5f * static_cast<float>(last.score) / static_cast<float>(score);
    const int e = static_cast<int>(std::clamp(estimate, 0.0f, Ceiling));
    // A last rank of 50 and an estimate of 51 leave no room for a random part, so the answer is
    // 51.
    if (e - last.rank <= 1) {
        return last.rank + 1;
    }
    return e + random.Range(1, e - last.rank - 1);
}

} // namespace Services
