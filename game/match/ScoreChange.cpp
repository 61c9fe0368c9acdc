/*
 * Works out the figures of the score display from the stored score and the change a match brings,
 * then derives the text, the counted numbers and their pace from them. Nothing is written back to
 * the save.
 */
#include "game/match/ScoreChange.h"

#include "game/meta/BattleLevelRepository.h"
#include "game/meta/NumberText.h"
#include "game/save/LevelRepository.h"
#include "game/save/UserDB.h"

#include <algorithm>
#include <cstdlib>

namespace Game::Match {

namespace {

constexpr double CountSeconds = 1.2;

} // namespace

ScoreChange ScoreChange::Of(bool isWin, int aiId)
{
    const Save::LevelRepository& level = Save::UserDB::Level();
    return Of(level.GetScore(), level.GetBonusOrPenaltyScore(isWin, aiId), level.GetBattleLevel());
}

ScoreChange ScoreChange::Of(int start, int change, int battleLevel)
{
    ScoreChange score;
    score.Start = start;
    score.Change = change;
    // From 5 with a change of -10 the end is 0, while the rank check below still sees -5 and the
    // gain text -10.
    score.End = std::max(0, start + change);
    score.RankDown = Meta::BattleLevelRepository::GetLevel(start + change, battleLevel, change > 0) < battleLevel;
    return score;
}

std::string ScoreChange::GainText() const
{
    return Meta::SignedText(Change);
}

std::vector<int> ScoreChange::Counts() const
{
    std::vector<int> counts;
    // The loop's only exit is reaching End exactly, so the step must point towards it: 12 to 10
    // gives 12, 11, 10.
    const int step = End >= Start ? 1 : -1;
    for (int value = Start;; value += step) {
        counts.push_back(value);
        if (value == End) {
            return counts;
        }
    }
}

double ScoreChange::StepSeconds() const
{
    const int distance = std::abs(End - Start);
    // Equal ends would divide by zero. A distance of 24 gives 1.2 / 24 = 0.05 s.
    return distance == 0 ? 0.0 : CountSeconds / distance;
}

} // namespace Game::Match
