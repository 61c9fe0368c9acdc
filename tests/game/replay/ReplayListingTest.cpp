/*
 * Checks how a replay folder on disk becomes a list of kept matches. Each test writes files
 * through the folder's own Add in a temporary user directory, changes some of them on disk, then
 * reads the folder back with ReplayListing::Of. The changes have to come between Add and Of, since
 * what counts is how the reader takes the text it finds.
 */
#include "game/replay/ReplayListing.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using Game::Replay::Replay;
using Game::Replay::ReplayEndKind;
using Game::Replay::ReplayFolder;
using Game::Replay::ReplayListing;
using Game::Replay::ReplayOutcome;

// Sets only the fields that the listings are compared on; the rest keep their defaults.
Replay Match(const char* date, const char* opponent, ReplayEndKind kind, bool win, bool practice)
{
    Replay replay;
    replay.Date = date;
    replay.OpponentName = opponent;
    replay.End.Kind = kind;
    replay.End.Win = win;
    replay.Practice = practice;
    return replay;
}

TEST(ReplayListing, ListsTheKeptMatchesNewestFirstAndLeavesOutWhatIsNoReplay)
{
    Testing::TempDir user;
    const ReplayFolder folder = ReplayFolder::InUserData(user.Path());
    EXPECT_TRUE(ReplayListing::Of(folder).empty()) << "no folder yet";
    std::filesystem::create_directories(folder.Path());
    EXPECT_TRUE(ReplayListing::Of(folder).empty()) << "an empty folder";

    ASSERT_TRUE(folder.Add(Match("2026-12-24T20:01:02Z", "Lukas88", ReplayEndKind::KingKill, true, false)));
    // A file cut short by a crash: left out, the others still listed.
    const auto cut = folder.Add(Match("2026-12-24T21:00:00Z", "Cut", ReplayEndKind::KingKill, true, false));
    ASSERT_TRUE(cut);
    std::filesystem::resize_file(*cut, 40);
    ASSERT_TRUE(folder.Add(Match("2026-12-25T08:30:59Z", "Aiko.S", ReplayEndKind::TimeOut, false, true)));
    // Its date lies between Aiko.S and Kiri_Moon, so where it can be read it turns up in the
    // middle of the list and not at an end.
    const auto unreadable = folder.Add(Match("2026-12-25T08:40:00Z", "Hidden", ReplayEndKind::KingKill, true, false));
    ASSERT_TRUE(unreadable);
    std::filesystem::permissions(*unreadable, std::filesystem::perms::none);
    // The files go in oldest first, so the expected table, newest first, cannot come from the
    // order of adding. The fraction and the offset here check that ShortDate stops after the
    // minutes.
    ASSERT_TRUE(folder.Add(Match("2026-12-25T09:41:00.5+00:00", "Kiri_Moon", ReplayEndKind::Quit, false, false)));

    const std::vector<ReplayListing> listed = ReplayListing::Of(folder);
    // Restored before the first ASSERT below, which could leave the test with the file still
    // locked.
    std::filesystem::permissions(*unreadable, std::filesystem::perms::owner_all);
    struct Expected {
        const char* Opponent;
        ReplayOutcome Outcome;
        bool Practice;
        const char* Shown;
    };
    const std::vector<Expected> expected {
        { "Kiri_Moon", ReplayOutcome::GaveUp, false, "2026-12-25 09:41" },
        { "Aiko.S", ReplayOutcome::Loss, true, "2026-12-25 08:30" },
        { "Lukas88", ReplayOutcome::Win, false, "2026-12-24 20:01" },
    };
    // Run as root, the unreadable file can be read after all.
    const bool rootReads = listed.size() == expected.size() + 1;
    // Four entries are allowed for root, but the loop skips only "Hidden". Were "Cut" the fourth,
    // it would be compared with Lukas88 at index 2 and fail.
    ASSERT_EQ(listed.size(), expected.size() + (rootReads ? 1 : 0));
    std::size_t at = 0;
    for (const ReplayListing& listing : listed) {
        if (rootReads && listing.Opponent == "Hidden") {
            continue;
        }
        ASSERT_LT(at, expected.size());
        EXPECT_EQ(listing.Opponent, expected[at].Opponent);
        EXPECT_EQ(listing.Outcome, expected[at].Outcome) << listing.Opponent;
        EXPECT_EQ(listing.Practice, expected[at].Practice) << listing.Opponent;
        EXPECT_EQ(ReplayListing::ShortDate(listing.Date), expected[at].Shown);
        EXPECT_TRUE(std::filesystem::exists(listing.File));
        ++at;
    }
    EXPECT_EQ(ReplayListing::ShortDate("yesterday"), "yesterday");
}

TEST(ReplayListing, ReadsAFileFromBeforePracticeWasKeptAsARealMatch)
{
    Testing::TempDir user;
    const ReplayFolder folder = ReplayFolder::InUserData(user.Path());
    // Saved with Practice true, so the false read back below can only come from the missing
    // member.
    const auto file = folder.Add(Match("2026-12-24T20:01:02Z", "Old", ReplayEndKind::KingKill, false, true));
    ASSERT_TRUE(file);
    std::string text;
    {
        std::ifstream in(*file);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The comma belongs to the match, so the JSON stays valid once the member is erased.
    const auto member = text.find("\"practice\": true,");
    ASSERT_NE(member, std::string::npos) << text.substr(0, 200);
    text.erase(member, std::string("\"practice\": true,").size());
    std::ofstream(*file) << text;
    const auto listed = ReplayListing::Of(folder);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_FALSE(listed[0].Practice);
    EXPECT_EQ(listed[0].Outcome, ReplayOutcome::Loss);
}

} // namespace
