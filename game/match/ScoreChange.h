#pragma once

#include <string>
#include <vector>

namespace Game::Match {

// What the result shows of the score: where it starts, the change the match earns and
// where the count stops (the stored score never goes below 0).
struct ScoreChange {
    int Start = 0;
    int Change = 0;
    int End = 0;
    // The change would take the player below the current battle level.
    bool RankDown = false;

    // The player's score now, priced against the tier of the match's AI level `aiId`.
    static ScoreChange Of(bool isWin, int aiId);
    static ScoreChange Of(int start, int change, int battleLevel);

    // "+25", "-10", "+0".
    std::string GainText() const;
    // Every number the count shows, start and end included; one when they are equal.
    std::vector<int> Counts() const;
    // How long each number of the count stays: 1.2 s over the whole way.
    double StepSeconds() const;
};

} // namespace Game::Match
