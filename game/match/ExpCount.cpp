/*
 * Turns an experience gain into a list of frames, completed levels first and then the final one,
 * for a caller to play back in order.
 */
#include "game/match/ExpCount.h"

#include "game/meta/AccountLevelRepository.h"

namespace Game::Match {

namespace {

constexpr double LevelStepSeconds = 0.1;
constexpr double FinalStepSeconds = 0.05;

} // namespace

std::vector<ExpFrame> ExpCount(int level, int exp, int addedExp)
{
    const Meta::ExpAndLevel final = Meta::AccountLevelRepository::GetLevel(exp + addedExp, level);
    std::vector<ExpFrame> frames;
    while (level < final.Level) {
        const int need = Meta::AccountLevelRepository::GetNeedExp(level + 1);
        for (int shown = exp; shown <= need; ++shown) {
            frames.push_back({ level, shown, LevelStepSeconds });
        }
        ++level;
        exp = 0;
    }
    // The test comes after the push, so even a gain of 0 yields one frame and back() below has
    // something to refer to.
    for (int shown = exp;; ++shown) {
        frames.push_back({ level, shown, FinalStepSeconds });
        if (shown >= final.Exp) {
            break;
        }
    }
    frames.back().Seconds = 0;
    return frames;
}

} // namespace Game::Match
