/*
 * Checks the pure time rules of a match: the text shown for the seconds elapsed, the seconds on
 * which fever and time-out fall, and the dotted waiting text.
 */
#include "game/match/MatchClock.h"

#include "game/match/DotAddedText.h"

#include <gtest/gtest.h>

namespace {

using Game::Match::MatchClock;
using Moment = MatchClock::Moment;

// The display is 240 less the elapsed seconds, with minutes rounded down: 235 leaves 5 and shows
// 0:05. At 241 one second is owed, which is minute -1 plus 59 seconds, so it shows -1:59.
TEST(MatchClock, CountsDownFromFourMinutesIntoNegativeMinutesPastThem)
{
    const std::pair<int, const char*> shown[] = {
        { 0, "4:00" },
        { 1, "3:59" },
        { 59, "3:01" },
        { 60, "3:00" },
        { 61, "2:59" },
        { 180, "1:00" },
        { 235, "0:05" },
        { 240, "0:00" },
        { 241, "-1:59" },
    };
    for (const auto& [elapsed, text] : shown) {
        EXPECT_EQ(MatchClock::Display(elapsed), text) << elapsed << " s";
    }
}

TEST(MatchClock, FeverAndTimeOutFallOnTheirSecondsForSeveralTunings)
{
    struct Case {
        int Fever;
        int TimeOut;
        int FeverAt; // -1: never
        int OverAt;
    };
    const Case cases[] = {
        { 180, 240, 180, 240 }, { 60, 90, 60, 90 }, { 0, 30, 0, 30 }, // the check runs at second 0 too
        { 120, 120, 120, -1 }, // equal: only fever starts
        { 200, 150, 200, 150 }, // the clock stops at its time-out, before that fever
    };
    for (const Case& c : cases) {
        int feverAt = -1;
        int overAt = -1;
        // At answers for one second without memory of earlier ones, so the loop runs on past a
        // time-out. That is why the 200/150 case still expects fever at 200.
        for (int second = 0; second <= 300; ++second) {
            switch (MatchClock::At(second, c.Fever, c.TimeOut)) {
            case Moment::Fever:
                // A second report of the same moment would otherwise just overwrite the first and
                // go unnoticed.
                EXPECT_EQ(feverAt, -1) << "fever twice";
                feverAt = second;
                break;
            case Moment::TimeOut:
                EXPECT_EQ(overAt, -1) << "time-out twice";
                overAt = second;
                break;
            case Moment::None:
                break;
            }
        }
        EXPECT_EQ(feverAt, c.FeverAt) << c.Fever << "/" << c.TimeOut;
        EXPECT_EQ(overAt, c.OverAt) << c.Fever << "/" << c.TimeOut;
    }
    // With the shipped tuning the display reads 1:00 at fever and 0:00 at the end.
    EXPECT_EQ(MatchClock::Display(180), "1:00");
    EXPECT_EQ(MatchClock::Display(240), "0:00");
}

TEST(DotAddedText, AddsUpToThreeDots)
{
    const auto texts = Game::Match::DotAddedText::Texts("Wait");
    EXPECT_EQ(texts, (std::array<std::string, 4> { "Wait", "Wait.", "Wait..", "Wait..." }));
}

} // namespace
