/*
 * Builds the label from fmt's default form of a double, so 0.5 gives "x0.5" without trailing
 * zeros.
 */
#include "game/match/practice/PracticeTexts.h"

#include <fmt/format.h>

namespace Game::Match::PracticeTexts {

std::string SpeedLabel(double speed)
{
    return fmt::format("x{}", speed);
}

} // namespace Game::Match::PracticeTexts
