/*
 * Checks the way from a CSV sheet to typed rows, from there to packed MessagePack bytes and back,
 * and the writing of packed tables to disk. Two helpers run the importer: Import expects a good
 * sheet and returns its rows, while Errors expects a refused one and returns the reported lines.
 * The codec tests build their rows through Import, so a fault in the importer can surface there
 * too. The expected messages pin down the sheet, row and column a designer needs to find a bad
 * cell.
 */
#include "game/meta/RowCodec.h"
#include "game/meta/Tables.h"
#include "game/meta/sheets/SheetImporter.h"
#include "game/meta/sheets/Workbook.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Each reported error becomes a test failure but does not stop the test. When the importer gives
// no data the result is an empty vector, so callers assert the row count before they index into
// it.
template <typename Row> std::vector<Row> Import(const std::string& csv)
{
    std::vector<Meta::ImportError> errors;
    const auto data = Meta::ImportSheet<Row>(csv, errors);
    for (const auto& error : errors) {
        ADD_FAILURE() << error.Describe();
    }
    return data ? data->gameData : std::vector<Row> {};
}

// The mirror of Import: the sheet must be refused, and the descriptions come back in the order
// they were reported. The row type is the only template parameter, which lets Errors<Row> be
// stored as a plain function pointer in ErrorCase.
template <typename Row> std::vector<std::string> Errors(const std::string& csv)
{
    std::vector<Meta::ImportError> errors;
    EXPECT_FALSE(Meta::ImportSheet<Row>(csv, errors)) << "the sheet should not import";
    std::vector<std::string> lines;
    for (const auto& error : errors) {
        lines.push_back(error.Describe());
    }
    return lines;
}

// Shared by the skill tests, which append their data rows to it. The header counts as row 1 of the
// sheet, so the first appended row is row 2 in messages.
const std::string skillHeader
    = "Id,TriggerGrade,TriggerCondition,TriggerValue,Target,Skill,Animation,Effect,NeedStop\n";

TEST(SkillSheet, PartialCellsLeaveZero)
{
    // Cells with several values separate them by colons. The first row leaves the later parts out,
    // the second gives them all, and the third uses the shortest forms. The NeedStop column also
    // shows that TRUE, false and 0 are all accepted.
    const auto rows = Import<Meta::SkillMeta>(skillHeader
        + "1,2,Spawn,0.5,Friends:ExceptSelf,AttackBuff:20,,Shield,TRUE\n"
          "2,3,4,1,Enemy:Back:3,Time:5:2.5,T:Cast,FireAttack:Heal,false\n"
          "3,1,Alive,0,Self,Attack,F:Hold,,0\n");
    ASSERT_EQ(rows.size(), 3u);

    // "Friends:ExceptSelf" has no third part, so the count is 0; "AttackBuff:20" has no time, so
    // that is 0 as well. "Shield" alone names the effect on the user and leaves the target's
    // effect at X.
    const Meta::SkillMeta& partial = rows[0];
    EXPECT_EQ(partial.TargetType, Meta::TargetType::Friends);
    EXPECT_EQ(partial.TargetSort, Meta::TargetSort::ExceptSelf);
    EXPECT_EQ(partial.TargetCount, 0);
    EXPECT_EQ(partial.SkillType, Meta::SkillType::AttackBuff);
    EXPECT_EQ(partial.SkillAmount, 20);
    EXPECT_EQ(partial.SkillTime, 0.0f);
    EXPECT_FALSE(partial.Animation.has_value());
    EXPECT_EQ(partial.EffectToMe, Meta::ParticleType::Shield);
    EXPECT_EQ(partial.EffectToTarget, Meta::ParticleType::X);
    EXPECT_TRUE(partial.NeedStop);
    EXPECT_EQ(partial.SkillCondition, Meta::SkillCondition::Spawn);
    EXPECT_FLOAT_EQ(partial.TriggerValue, 0.5f);

    // Every part is present here: "Enemy:Back:3" gives type, order and count, "Time:5:2.5" gives
    // amount 5 and time 2.5, and "FireAttack:Heal" gives the effect on the user, then the one on
    // the target. The condition cell holds 4, which is read as Hp.
    const Meta::SkillMeta& full = rows[1];
    EXPECT_EQ(full.SkillCondition, Meta::SkillCondition::Hp) << "a numeric condition is read too";
    EXPECT_EQ(full.TargetSort, Meta::TargetSort::Back);
    EXPECT_EQ(full.TargetCount, 3);
    EXPECT_EQ(full.SkillAmount, 5);
    EXPECT_FLOAT_EQ(full.SkillTime, 2.5f);
    // The letter before the colon sets this flag, T for a trigger and F for none, and only the
    // rest is kept as the animation name.
    EXPECT_TRUE(full.IsAnimationTrigger);
    EXPECT_EQ(full.Animation, "Cast");
    EXPECT_EQ(full.EffectToMe, Meta::ParticleType::FireAttack);
    EXPECT_EQ(full.EffectToTarget, Meta::ParticleType::Heal);

    // "Self" without a second part falls back to Front, "Attack" without an amount gives 0, and an
    // empty Effect cell means the same as X. An F animation still keeps its name.
    const Meta::SkillMeta& held = rows[2];
    EXPECT_FALSE(held.IsAnimationTrigger);
    EXPECT_EQ(held.Animation, "Hold");
    EXPECT_EQ(held.TargetSort, Meta::TargetSort::Front);
    EXPECT_EQ(held.SkillAmount, 0);
    EXPECT_EQ(held.EffectToMe, Meta::ParticleType::X);
}

TEST(StringSheet, BackslashNBreaksTheLineInBothLanguages)
{
    // The doubled backslash in the C++ text puts a backslash and an n into the cell, and the
    // import turns that pair into a real line break. In the second row the backslash is followed
    // by a space, so it stays. Doubled quotes inside a quoted cell stand for one quote.
    const auto rows
        = Import<Meta::StringMeta>("Id,En,Kr\n1,first\\nsecond,첫째\\n둘째\n2,\"a, \"\"b\"\"\",no break \\ n\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].En, "first\nsecond");
    EXPECT_EQ(rows[0].Kr, "첫째\n둘째");
    EXPECT_EQ(rows[1].En, "a, \"b\"");
    EXPECT_EQ(rows[1].Kr, "no break \\ n");
}

TEST(SheetImport, ReadsNamesListsRenamedColumnsAndKeepsOrder)
{
    // The extra Note column comes first and is ignored, so cells are matched by header name and
    // not by position. The Ids run 9, then 4, which would show up if the importer sorted the rows.
    const auto heroes = Import<Meta::CharacterMeta>(
        "Note,Id,NameId,DescriptionId,Resource,Skill,Class,Property,Attack,AttackIncreasePerLevel,Hp,"
        "HpIncreasePerLevel,AttackSpeed,Length,MoveSpeed,UnlockBattleLevelId,SkillUsingCounts,Level5Per,"
        "SkillCoolTime,Rate\n"
        "ignored,9,1,2,Knight,1,Wizard,,10,2,100,5,1.5,2,3.25,1,0,0,0,0\n"
        ",,,,,,,,,,,,,,,,,,,\n"
        ",4,1,2,Archer,1,Melee,x,10,2,100,5,1,2,3,2,0,0,0,0.5\n");
    ASSERT_EQ(heroes.size(), 2u) << "the empty row is skipped";
    EXPECT_EQ(heroes[0].Id, 9);
    EXPECT_EQ(heroes[0].Class, Meta::CharacterClass::Wizard);
    EXPECT_FLOAT_EQ(heroes[0].MoveSpeed, 3.25f);
    EXPECT_EQ(heroes[1].Id, 4);

    // The sheet column NeedCharacter fills the field NeedGemstone, so the two names differ on
    // purpose in this test.
    const auto levels = Import<Meta::CharacterLevelMeta>("Id,NeedCharacter,NeedGold\n2,5,300\n");
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].NeedGemstone, 5);

    // The reward type may be given as a number, here 3 for Gemstone, while the mission type is
    // given by name; a number in that column is one of the error cases below.
    const auto missions = Import<Meta::MissionMeta>(
        "Id,StringId,Type,GoalCount,RewardType,RewardValue,RewardCount\n1,10,SummonGrade3Hero,3,3,7,5\n");
    ASSERT_EQ(missions.size(), 1u);
    EXPECT_EQ(missions[0].Type, Meta::MissionType::SummonGrade3Hero);
    EXPECT_EQ(missions[0].RewardType, Meta::RewardType::Gemstone);

    // The list is quoted because its commas would otherwise split the cell. Spaces are dropped,
    // the order 3, 1, 2 is kept, and an empty cell is an empty list rather than an error.
    const auto shop = Import<Meta::ShopLevelMeta>("Id,Character,SlotCount\n1,\"3, 1,2\",2\n2,,0\n");
    ASSERT_EQ(shop.size(), 2u);
    EXPECT_EQ(shop[0].Character, (std::vector<int> { 3, 1, 2 }));
    EXPECT_TRUE(shop[1].Character.empty());
}

// One refused sheet. Since the import is held as a function pointer, sheets with different row
// types can share one table of cases.
struct ErrorCase {
    const char* name;
    std::vector<std::string> (*import)(const std::string&);
    std::string csv;
    std::string expected; // one of the reported lines starts with this
};

TEST(SheetImport, ErrorsNameSheetRowAndColumn)
{
    const std::string bot = "Id,BotName,Tier,MinScore,MaxScore\n";
    const std::string mission = "Id,StringId,Type,GoalCount,RewardType,RewardValue,RewardCount\n";
    // Problems with the columns themselves are reported at row 1, the header, and the first data
    // row is row 2. In the duplicate case the third data row is row 4, and the message also names
    // row 2, where the Id was first used. Some expected texts end right after the column, which
    // leaves the rest of the wording free to change.
    const std::vector<ErrorCase> cases = {
        { "unknown member name", Errors<Meta::SkillMeta>, skillHeader + "1,1,Spawn,0,Friend:Front,Attack,,X:X,FALSE\n",
            "Skill.csv, row 2, column Target: \"Friend\" is not a TargetType (Self, Enemy, Friends)" },
        { "unknown particle", Errors<Meta::SkillMeta>, skillHeader + "1,1,Spawn,0,Self,Attack,,X:Sparkle,FALSE\n",
            "Skill.csv, row 2, column Effect: \"Sparkle\" is not a ParticleType" },
        { "animation without name", Errors<Meta::SkillMeta>, skillHeader + "1,1,Spawn,0,Self,Attack,T,X,FALSE\n",
            "Skill.csv, row 2, column Animation:" },
        { "count not a number", Errors<Meta::SkillMeta>, skillHeader + "1,1,Spawn,0,Self:Front:two,Attack,,X,FALSE\n",
            "Skill.csv, row 2, column Target: \"two\" is not a whole number" },
        { "too many parts", Errors<Meta::SkillMeta>, skillHeader + "1,1,Spawn,0,Self,Attack:1:2:3,,X,FALSE\n",
            "Skill.csv, row 2, column Skill:" },
        { "number does not parse", Errors<Meta::BotMeta>, bot + "1,A,1,0,10\n2,B,1,0,1O\n",
            "Bot.csv, row 3, column MaxScore: \"1O\" is not a whole number" },
        { "real where whole", Errors<Meta::BotMeta>, bot + "1,A,1.5,0,10\n", "Bot.csv, row 2, column Tier:" },
        { "empty number", Errors<Meta::BotMeta>, bot + "1,A,,0,10\n",
            "Bot.csv, row 2, column Tier: the cell is empty" },
        { "missing column", Errors<Meta::BotMeta>, "Id,BotName,Tier,MinScore\n1,A,1,0\n",
            "Bot.csv, row 1, column MaxScore: missing column" },
        { "duplicate Id", Errors<Meta::BotMeta>, bot + "1,A,1,0,10\n2,B,1,0,10\n1,C,1,0,10\n",
            "Bot.csv, row 4, column Id: Id 1 is already used by row 2" },
        { "numeric enum out of range", Errors<Meta::MissionMeta>, mission + "1,10,FinishBattle,1,7,0,5\n",
            "Mission.csv, row 2, column RewardType: \"7\" is not a RewardType" },
        { "mission type by number", Errors<Meta::MissionMeta>, mission + "1,10,0,1,1,0,5\n",
            "Mission.csv, row 2, column Type: \"0\" is not a MissionType" },
        { "class by number", Errors<Meta::CharacterMeta>,
            "Id,NameId,DescriptionId,Resource,Skill,Class,Property,Attack,AttackIncreasePerLevel,Hp,HpIncreasePerLevel,"
            "AttackSpeed,Length,MoveSpeed,UnlockBattleLevelId,SkillUsingCounts,Level5Per,SkillCoolTime,Rate\n"
            "1,1,2,R,1,3,,1,1,1,1,1,1,1,1,0,0,0,0\n",
            "Character.csv, row 2, column Class: \"3\" is not a CharacterClass (Melee, Ranged, Tank, Wizard)" },
        { "bad list", Errors<Meta::ShopLevelMeta>, "Id,Character,SlotCount\n1,\"1,,2\",2\n",
            "ShopLevel.csv, row 2, column Character:" },
        { "bad yes/no", Errors<Meta::SkillMeta>, skillHeader + "1,1,Spawn,0,Self,Attack,,X,maybe\n",
            "Skill.csv, row 2, column NeedStop: \"maybe\" is not TRUE or FALSE" },
        { "malformed csv", Errors<Meta::BotMeta>, bot + "1,\"A,1,0,10\n",
            "Bot.csv: not a well-formed CSV file: line 2" },
        { "duplicate column", Errors<Meta::BotMeta>, "Id,BotName,Tier,Tier,MinScore,MaxScore\n",
            "Bot.csv, row 1, column Tier: the column appears twice" },
        { "empty sheet", Errors<Meta::BotMeta>, "", "Bot.csv: the sheet is empty" },
    };
    for (const auto& test : cases) {
        // The call also checks that the sheet is refused, so each case tests both the refusal and
        // the message.
        const auto lines = test.import(test.csv);
        // A single fault may produce further lines, so it is enough that one of them begins with
        // the expected text.
        const bool found = std::any_of(
            lines.begin(), lines.end(), [&](const std::string& line) { return line.starts_with(test.expected); });
        EXPECT_TRUE(found) << test.name << ": expected \"" << test.expected << "\", got:\n"
                           << fmt::format("{}", fmt::join(lines, "\n"));
    }
}

TEST(SheetImport, ReportsEveryBadCellNotOnlyTheFirst)
{
    // The bad cells are x in the first data row, and y and z together in the second. Three lines
    // are possible only if reading goes on after an error, both within a row and into the next
    // one.
    const auto lines = Errors<Meta::BotMeta>("Id,BotName,Tier,MinScore,MaxScore\nx,A,1,0,10\n2,B,y,0,z\n");
    EXPECT_EQ(lines.size(), 3u) << fmt::format("{}", fmt::join(lines, "\n"));
}

TEST(RowCodec, PackedRowsDecodeToTheSameValuesInOrder)
{
    // The Ids run 5, then 2, so sorting would be noticed. A list column takes a quoted list such
    // as "0,13" as well as a single number, as the second row has for TraitId3.
    const auto rows = Import<Meta::AIMeta>(
        "Id,MinCharacterLevel,MaxCharacterLevel,BonusCardCoolTime,CallDelay,BestProbability,Selectables,King,Tier,"
        "TraitId1,TraitId2,TraitId3,TraitLevel,StartDelay,BotMin,BotMax\n"
        "5,1,2,10,0.5,0.25,\"1,2,3,4,5\",1,1,\"4,5\",7,\"0,13\",1,0,1,3\n"
        "2,1,2,10,0.5,0.25,\"1,2,3,4,5\",1,1,0,7,0,1,0,1,3\n");
    ASSERT_EQ(rows.size(), 2u);
    const auto packed = Meta::RowCodec::Pack(Meta::GameData<Meta::AIMeta> { rows });
    // Read back with the JSON library instead of RowCodec, so the stored layout is checked on its
    // own. A mistake made alike in packing and decoding would otherwise cancel out.
    const auto decoded = nlohmann::json::from_msgpack(packed);
    ASSERT_TRUE(decoded.contains("gameData"));
    const auto& first = decoded["gameData"][0];
    EXPECT_EQ(first["Id"], 5);
    // The kind of each value survives packing: a list stays an array, 0.5 stays a real number, and
    // King stays a whole number.
    EXPECT_TRUE(first["TraitId3"].is_array());
    EXPECT_TRUE(first["CallDelay"].is_number_float());
    EXPECT_TRUE(first["King"].is_number_integer());
    EXPECT_EQ(decoded["gameData"][1]["Id"], 2) << "sheet order is kept";

    std::string error;
    // The round trip is closed with the decoder itself; the error text matters only when the
    // decode fails.
    const auto back = Meta::RowCodec::Decode<Meta::AIMeta>(first, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->TraitId3, (std::vector<int> { 0, 13 }));
    EXPECT_FLOAT_EQ(back->BestProbability, 0.25f);
}

TEST(RowCodec, DecodeNamesTheBadField)
{
    // The rows fail by a missing field, a number where text belongs, a fraction in a whole-number
    // field, a value too large for int, and a value that is not an object. 5000000000 is above
    // 2147483647 and must be refused, not wrapped into a wrong Id.
    const std::vector<std::pair<nlohmann::json, std::string>> cases = {
        { { { "Id", 1 }, { "BotName", "A" }, { "Tier", 1 }, { "MinScore", 0 } }, "field MaxScore is missing" },
        { { { "Id", 1 }, { "BotName", 3 }, { "Tier", 1 }, { "MinScore", 0 }, { "MaxScore", 1 } },
            "field BotName holds 3" },
        { { { "Id", 1.5 }, { "BotName", "A" }, { "Tier", 1 }, { "MinScore", 0 }, { "MaxScore", 1 } },
            "field Id holds 1.5" },
        { { { "Id", 5000000000LL }, { "BotName", "A" }, { "Tier", 1 }, { "MinScore", 0 }, { "MaxScore", 1 } },
            "field Id holds" },
        { nlohmann::json::array(), "a row is not an object" },
    };
    for (const auto& [row, expected] : cases) {
        std::string error;
        EXPECT_FALSE(Meta::RowCodec::Decode<Meta::BotMeta>(row, error));
        EXPECT_TRUE(error.starts_with(expected)) << error;
    }
    std::string error;
    // The range of an enum is checked on decoding too, not only when the sheet is imported: 9 is
    // not a RewardType.
    const nlohmann::json badEnum = { { "Id", 1 }, { "RewardType", 9 }, { "RewardValue", 0 }, { "RewardCounts", 1 } };
    EXPECT_FALSE(Meta::RowCodec::Decode<Meta::DailyRewardMeta>(badEnum, error));
    EXPECT_TRUE(error.starts_with("field RewardType holds 9")) << error;
}

// The packed tables are build output that any account may run the game from; a table
// whose sheet is gone is removed rather than left stale.
TEST(PackedTables, AreWrittenReadableByAllAndStaleOnesRemoved)
{
    const Testing::TempDir root;
    const auto folder = root.Path() / "Excel";
    Meta::WorkbookImport workbook;
    // The bytes are written as they are and never decoded here, so 1, 2, 3 need not form a real
    // table. Skill has no bytes at all and must still get its file.
    workbook.Tables = { { "Character", { 1, 2, 3 } }, { "Skill", {} } };
    // The call returns what went wrong, so an empty result means success.
    ASSERT_TRUE(Meta::WritePackedTables(workbook, root.Path()).empty());
    for (const char* table : { "Character", "Skill" }) {
        // The struct keyword is needed because stat is also the name of the function called on the
        // next line.
        struct stat info { };
        ASSERT_EQ(0, ::stat((folder / table).c_str(), &info)) << table;
        // The mask drops the file-type bits and leaves the permissions: the owner may write, and
        // everyone may read.
        EXPECT_EQ(0644u, info.st_mode & 0777) << table;
    }
    EXPECT_EQ(3u, std::filesystem::file_size(folder / "Character"));

    // Skill moves from the written tables to the missing sheets, and the second run uses the same
    // folder. Its old file must go, while Character is written over its existing file and stays.
    workbook.Tables.pop_back();
    workbook.MissingSheets = { "Skill" };
    ASSERT_TRUE(Meta::WritePackedTables(workbook, root.Path()).empty());
    EXPECT_TRUE(std::filesystem::exists(folder / "Character"));
    EXPECT_FALSE(std::filesystem::exists(folder / "Skill"));
}

} // namespace
