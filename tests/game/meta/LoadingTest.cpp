/*
 * Exercises how design tables are read from packed files and how the repositories turn their rows
 * into game values. A test either writes raw table bytes into a temporary data root and starts a
 * game over it, or uses a DesignDataFixture whose sheets it may replace with CSV text. The
 * repository calls take no game as an argument: they answer from the one that is running, so the
 * game or fixture must stay in scope while they are made. Failures arrive as Engine::FatalError,
 * and the tests compare its full text.
 */
#include "DesignDataFixture.h"
#include "engine/core/FileSystem.h"
#include "game/meta/BaseRepository.h"
#include "game/meta/CharacterRepository.h"
#include "game/meta/KingRepository.h"
#include "game/meta/NumberText.h"
#include "game/meta/Tables.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>

namespace {

// Puts the bytes where the loader looks, at Excel/<table> with no file extension. An ASSERT that
// fails here leaves only this helper, so the calling test would carry on without the file.
void WriteResource(const std::filesystem::path& root, const std::string& table, const std::vector<std::uint8_t>& bytes)
{
    std::filesystem::create_directories(root / "Excel");
    // The size is passed along with the pointer because table bytes may contain zeros, which would
    // otherwise cut the text short. A result that tests as true counts as a failed write.
    ASSERT_FALSE(Engine::WriteFileAtomically(
        root / "Excel" / table, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
}

// A game whose only resources are those in `root`.
App::GameOptions OverData(const std::filesystem::path& root)
{
    App::GameOptions options;
    options.DataRoots = { root };
    return options;
}

// Turns an expected failure into text that can be compared. An action that returns normally yields
// "(no failure)", so a missing failure shows up as a readable mismatch; exceptions of other types
// pass through to the test framework.
std::string FatalMessage(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Engine::FatalError& error) {
        return error.what();
    }
    return "(no failure)";
}

TEST(DesignData, BrokenTablesFailNamingTheTable)
{
    // A complete row, so that listing it twice leaves the repeated Id as its table's only fault.
    const nlohmann::json king
        = { { "Id", 1 }, { "Resource", "K" }, { "Attack", 1 }, { "HP", 1 }, { "ASpeed", 1 }, { "Length", 1 } };
    // The cases fail at successively later stages: decoding the bytes, finding the row array,
    // reading a field, and indexing by Id. Rows are counted from 1 in the message, so the first
    // array element is "row 1".
    const std::vector<std::tuple<const char*, std::vector<std::uint8_t>, std::string>> cases = {
        { "not MessagePack", { 0xc1, 0x00 }, "design table Excel/King is not a packed table (unreadable bytes)" },
        { "no gameData", nlohmann::json::to_msgpack({ { "rows", nlohmann::json::array() } }),
            "design table Excel/King does not hold a \"gameData\" array" },
        { "row of another table",
            nlohmann::json::to_msgpack({ { "gameData", { { { "Id", 1 }, { "Counts", 2.0 } } } } }),
            "design table Excel/King, row 1: field Resource is missing" },
        { "two rows with one Id", nlohmann::json::to_msgpack({ { "gameData", { king, king } } }),
            "design table Excel/King: two rows with Id 1" },
    };
    for (const auto& [name, bytes, expected] : cases) {
        // Declared before the game so that it is destroyed after it: the folder outlives the game
        // that reads from it.
        Testing::TempDir root;
        WriteResource(root.Path(), "King", bytes);
        const Testing::TestGame game(OverData(root.Path()));
        EXPECT_EQ(FatalMessage([] { Meta::KingRepository::Get(1); }), expected) << name;
        // The second call runs in the same game. Had the failed load left an empty or partly
        // filled table behind, this would report a missing row or succeed instead of repeating the
        // message.
        EXPECT_EQ(FatalMessage([] { Meta::KingRepository::Get(1); }), expected) << name << ": stays unusable";
    }
}

TEST(DesignData, MissingTablesAndRowsAreFatal)
{
    Testing::TempDir root;
    {
        // The game starts without trouble over an empty root; the missing table is reported only
        // when a repository first asks for it.
        const Testing::TestGame game(OverData(root.Path()));
        EXPECT_EQ(
            FatalMessage([] { Meta::CharacterRepository::GetCount(); }), "design table Excel/Character is missing");
    }
    EXPECT_FALSE(Meta::DesignData::HasCurrent()) << "a dropped game leaves no design data behind";
    EXPECT_EQ(FatalMessage([] { Meta::CharacterRepository::GetCount(); }), "design data used with no game running");

    // Created only after the check above, because a live fixture would supply design data again.
    Testing::DesignDataFixture fixture;
    EXPECT_EQ(FatalMessage([] { Meta::KingRepository::Get(9); }), "design table Excel/King: no row with Id 9");
}

TEST(DesignData, EachGameHasItsOwnTables)
{
    {
        Testing::DesignDataFixture first;
        EXPECT_EQ(Meta::CharacterRepository::GetCount(), 9);
    }
    {
        Testing::DesignDataFixture second;
        // One data row against the nine of the untouched fixture, so the count alone tells which
        // table is in use.
        second.ReplaceSheet("Character",
            "Id,NameId,DescriptionId,Resource,Skill,Class,Property,Attack,AttackIncreasePerLevel,Hp,HpIncreasePerLevel,"
            "AttackSpeed,Length,MoveSpeed,UnlockBattleLevelId,SkillUsingCounts,Level5Per,SkillCoolTime,Rate\n"
            "1,101,201,Solo,1,Tank,,10,1,10,1,1,1,1,1,0,0,0,0\n");
        EXPECT_EQ(Meta::CharacterRepository::GetCount(), 1);
    }
    Testing::DesignDataFixture third;
    EXPECT_EQ(Meta::CharacterRepository::GetCount(), 9) << "the replaced table went with its game";
}

TEST(DesignData, LoadsEveryTableOfTheFixture)
{
    Testing::DesignDataFixture fixture;
    std::set<std::string> loaded;
    // The lambda is a template on the row type, so ForEach can run it for each table's own type.
    // The names go into a set: two row types sharing a table name would make it smaller than 19.
    Meta::AllTables::ForEach([&]<typename Row>() {
        EXPECT_GT(fixture.Data().Table<Row>().Count(), 0u) << Row::Table;
        loaded.emplace(Row::Table);
    });
    EXPECT_EQ(loaded.size(), 19u);
}

TEST(BaseRepository, RoundsHalvesToEven)
{
    // A half goes to the even neighbour, so 2.5 gives 2 but 3.5 gives 4, and the same holds below
    // zero. Values beyond the int range stop at its ends, as 1e12 does at 2147483647. The lowest
    // int is written as a subtraction because 2147483648 does not fit an int literal.
    const std::vector<std::pair<double, int>> cases = {
        { 2.5, 2 },
        { 3.5, 4 },
        { -2.5, -2 },
        { -3.5, -4 },
        { 0.5, 0 },
        { 1.5, 2 },
        { -0.5, 0 },
        { -1.5, -2 },
        { 2.4, 2 },
        { 2.6, 3 },
        { -2.4, -2 },
        { -2.6, -3 },
        { 7.0, 7 },
        { 0.0, 0 },
        { 1e12, 2147483647 },
        { -1e12, -2147483647 - 1 },
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(Meta::BaseRepository::RoundHalfToEven(value), expected) << value;
    }
}

// Base rows 2 and 4 set per case; every other constant as the fixture has it.
TEST(BaseRepository, AccessorsConvertTheirConstants)
{
    // The two constants are kept as text because they are pasted into the CSV sheet as they stand.
    struct Case {
        const char* counts2;
        const char* counts4;
        int maxLevel;
        int lossScore;
    };
    // Base row 2 gives the maximum level and row 4 the score lost, which is returned negative:
    // "3.5" becomes level 4 and "7.5" becomes -8. The gain for a win must stay 30 while row 4
    // changes.
    const std::vector<Case> cases = { { "2.5", "7", 2, -7 }, { "3.5", "7.5", 4, -8 }, { "30", "0", 30, 0 } };
    for (const auto& c : cases) {
        Testing::DesignDataFixture fixture;
        fixture.ReplaceSheet(
            "Base", fmt::format("Id,Counts\n2,{}\n3,30\n4,{}\n19,4\n30,2\n34,90\n", c.counts2, c.counts4));
        EXPECT_EQ(Meta::BaseRepository::GetMaxCharacterLevel(), c.maxLevel) << c.counts2;
        EXPECT_EQ(Meta::BaseRepository::GetScore(false), c.lossScore) << c.counts4;
        EXPECT_EQ(Meta::BaseRepository::GetScore(true), 30);
    }
}

TEST(BaseRepository, ReadsTheFixtureConstants)
{
    Testing::DesignDataFixture fixture;
    EXPECT_EQ(Meta::BaseRepository::GetBattlePassDuration(), std::chrono::hours(1) + std::chrono::minutes(30));
    EXPECT_FLOAT_EQ(Meta::BaseRepository::GetStarStat(), 0.5f);
    EXPECT_EQ(Meta::BaseRepository::GetPassPoint(true), 10);
    EXPECT_EQ(Meta::BaseRepository::GetPassPoint(false), 5);
    EXPECT_EQ(Meta::BaseRepository::GetGameOverTime(), 240);
    std::set<int> seen;
    // With three equally likely values, the chance that 200 draws miss one of them is negligible,
    // so comparing the whole set is stable. It also catches a value outside the range.
    for (int i = 0; i < 200; ++i) {
        seen.insert(Meta::BaseRepository::GetRandomNumberOfFriendToExecuteSpell());
    }
    EXPECT_EQ(seen, (std::set<int> { 2, 3, 4 })) << "ids 30 = 2 and 19 = 4, both ends included";
}

TEST(BaseRepository, EqualBoundsAlwaysGiveThatNumber)
{
    Testing::DesignDataFixture fixture;
    // The replacement sheet holds just the two bounds. That tests a range of one number, and it
    // also leaves out row 5, so the last check can show that an absent constant is fatal rather
    // than read as zero.
    fixture.ReplaceSheet("Base", "Id,Counts\n19,3\n30,3\n");
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(Meta::BaseRepository::GetRandomNumberOfFriendToExecuteSpell(), 3);
    }
    EXPECT_EQ(FatalMessage([] { Meta::BaseRepository::GetWinExp(); }), "design table Excel/Base: no row with Id 5");
}

TEST(NumberText, ThousandsSeparators)
{
    // 999 and 1000 sit on either side of the first separator. The lowest long long has no positive
    // counterpart, so a formatter that negated the value first would overflow on it.
    const std::vector<std::pair<long long, std::string>> cases = { { 0, "0" }, { 999, "999" }, { 1000, "1,000" },
        { 12500, "12,500" }, { -1234567, "-1,234,567" }, { -9223372036854775807LL - 1, "-9,223,372,036,854,775,808" } };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(Meta::FormatThousands(value), expected);
    }
}

// Stat increases and score changes: the sign always written, zero as a gain.
TEST(NumberText, SignedTextWritesThePlusAndKeepsTheMinus)
{
    // No thousands separators are added here: 1500 becomes "+1500", where FormatThousands would
    // write "1,500".
    const std::vector<std::pair<long long, std::string>> cases
        = { { 0, "+0" }, { 4, "+4" }, { 1500, "+1500" }, { -1, "-1" }, { -25, "-25" } };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(Meta::SignedText(value), expected);
    }
}

} // namespace
