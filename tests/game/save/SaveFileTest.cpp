/*
 * Follows the save file from its encrypted text to the player's state and back. The cipher tests
 * come first and work on strings alone. The others mostly put a file in place, call LoadGuest,
 * read the result through the UserDB repositories, and then save or restart to see what reaches
 * the disk. The order matters: a file must be written after the fixture exists, which supplies the
 * folder, and before LoadGuest, which reads it. Damaged and older saves take the same path, as do
 * the leftovers of interrupted writes.
 */
#include "PlayerFixture.h"
#include "engine/core/FileSystem.h"
#include "game/save/SaveCipher.h"
#include "game/save/SaveJson.h"
#include "game/save/UserDB.h"
#include "game/values/Version.h"

#include <gtest/gtest.h>

namespace {

using Save::RecordType;
using Save::UserDB;

// Handed over explicitly where the fixture file is involved, so those checks do not depend on the
// key used by the calls without a phrase.
constexpr std::string_view examplePhrase = "tzrwqmvnkdupe57218Hgolvaxercibun6%&!%";

std::string Fixture(const std::string& name)
{
    // A missing fixture fails the test here but still returns an empty text, so the caller runs on
    // and may report further failures that follow from this one.
    const auto text = Engine::ReadFile(Testing::SaveFixtures() / name);
    EXPECT_TRUE(text) << name;
    return text.value_or("");
}

std::string DecryptFile(const std::filesystem::path& file)
{
    std::string error;
    const auto text = Save::SaveCipher::Decrypt(Engine::ReadFile(file).value_or(""), error);
    EXPECT_TRUE(text) << error;
    return text.value_or("");
}

// Takes plain JSON and stores it encrypted under the game's own key, so the load gets past the
// cipher and the test is about the content. WriteFileAtomically gives a true value on failure,
// hence the ASSERT_FALSE.
void WriteSave(Testing::PlayerFixture& game, const std::string& json)
{
    ASSERT_FALSE(Engine::WriteFileAtomically(game.SaveFile(), Save::SaveCipher::Encrypt(json)));
}

TEST(SaveCipher, FixtureFileIsTheFixtureJsonUnderTheExampleKey)
{
    const std::string json = Fixture("player.json");
    const std::string file = Fixture("player.save");
    std::string error;
    // Both directions are compared byte for byte. That is possible because encrypting the same
    // text under the same phrase gives the same file each time.
    EXPECT_EQ(Save::SaveCipher::Decrypt(file, examplePhrase, error), json) << error;
    EXPECT_EQ(Save::SaveCipher::Encrypt(json, examplePhrase), file);
}

TEST(SaveCipher, RoundTripsAndRepeatsItself)
{
    // The texts run from no bytes at all to a thousand and include letters outside ASCII, so
    // neither an empty input nor multi-byte text may be lost on the way.
    for (const std::string& text :
        std::vector<std::string> { "", "{}", "영웅 7", std::string(16, 'a'), std::string(1000, 'z') }) {
        const std::string once = Save::SaveCipher::Encrypt(text);
        EXPECT_EQ(once, Save::SaveCipher::Encrypt(text)) << "no random start vector";
        EXPECT_EQ(once.find_first_of("\r\n"), std::string::npos) << "one line";
        std::string error;
        EXPECT_EQ(Save::SaveCipher::Decrypt(once, error), text) << error;
        EXPECT_EQ(Save::SaveCipher::Decrypt(once + "\n", error), text) << "a closing line break is harmless";
    }
}

TEST(SaveCipher, RefusesDamagedTextWithItsReason)
{
    // The cases fail at successive steps. QUJDRA has six characters, which four does not divide.
    // QUJD is sound Base64, but its four characters give only three bytes, too few for a cipher
    // block. The last case has whole blocks, and the wrong key shows only in the padding after
    // decryption.
    const struct {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        { "letters outside Base64", "this is not base64!!", "not Base64" },
        { "length not a multiple of four", "QUJDRA", "not Base64" },
        { "padding inside the text", "QQ==QUJD", "not Base64" },
        { "three bytes are no cipher block", "QUJD", "not whole cipher blocks" },
        { "another key", Save::SaveCipher::Encrypt("{\"_version\": 2}", "another-pass-phrase!"), "bad padding" },
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Save::SaveCipher::Decrypt(c.text, examplePhrase, error)) << c.name;
        // Only a part of the message is matched, so its wording around the reason can change
        // without breaking this test.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

TEST(SaveFile, FixtureLoadsEveryMemberAndIsWrittenBackUnchanged)
{
    Testing::PlayerFixture game;
    WriteSave(game, Fixture("player.json"));
    game.LoadGuest();

    EXPECT_EQ(UserDB::Currency().GetGold(), 123456789012);
    EXPECT_EQ(UserDB::Currency().GetEnergy(), 31);
    const auto& currency = UserDB::Currency().Get();
    // The offset is minus three and a half hours, so one stored in whole hours would not pass.
    EXPECT_EQ(currency.LastShopRefreshTime().Offset, std::chrono::minutes(-210));
    // The time must keep its seven decimal places and its own offset; rounding to microseconds or
    // turning it into UTC would change the text.
    EXPECT_EQ(currency.LastEnergyGetTime().ToIso(), "2026-03-14T09:58:20.1234567+09:00");
    EXPECT_EQ(currency.EnergyBonusSeconds(), 40);
    EXPECT_TRUE(currency.Shop().At(0, "slot").IsPurchased());
    EXPECT_EQ(UserDB::Hero().GetLevel(1), 5);
    EXPECT_EQ(UserDB::Hero().GetHero(1).Gemstone(), 250);
    EXPECT_FALSE(UserDB::Hero().GetHero(9).IsUnlocked());
    EXPECT_EQ(UserDB::Battle().GetDeck(), (std::vector<int> { 7, 3, 1, 8, 6 }));
    EXPECT_EQ(UserDB::Battle().GetAI(), 3);
    EXPECT_EQ(UserDB::Level().GetLevel(), 3);
    EXPECT_EQ(UserDB::Level().GetExp(), 5);
    EXPECT_EQ(UserDB::Level().GetBattleLevel(), 3) << "recomputed from the score";
    EXPECT_EQ(UserDB::TraitPoint().Get().Traits().At(5, "trait").Level(), 2);
    EXPECT_EQ(UserDB::Mission().GetMission().Count(), 6);
    EXPECT_FALSE(UserDB::Record().NeedTutorial());
    EXPECT_EQ(UserDB::Record().GetRank(), 17);
    EXPECT_EQ(UserDB::Record().GetAsInt(RecordType::Purchase), 4) << "a version-2 save keeps its records";
    EXPECT_EQ(UserDB::Record().GetAsInt(RecordType::OftenHero), 3);
    EXPECT_EQ(UserDB::Buy().Get().AdReward().At(11, "advert"), 2);
    EXPECT_EQ(UserDB::Buy().Get().PiggyGold(), 1500);

    ASSERT_TRUE(game.Saves().SaveImmediate(true));
    // Written back as read, and stamped with the version of the game that wrote it.
    auto expected = Save::Json::parse(Fixture("player.json"));
    // The version stamp is the one member allowed to differ from the fixture, so it is replaced in
    // the expected text before the two are compared.
    expected["_gameVersion"] = Values::Version::Name();
    // The whole text is compared, so a member that is read but not written, or written in another
    // form, fails here even if no check above looks at it.
    EXPECT_EQ(DecryptFile(game.SaveFile()), expected.dump(2));
}

TEST(SaveFile, MembersMissingFromTheSaveKeepNewPlayerValues)
{
    Testing::PlayerFixture game;
    // Hero 1 has a level and nothing else. It must still come out unlocked, so defaults are filled
    // in member by member inside an entry, and not only for whole missing sections.
    WriteSave(game, R"({"_version": 2, "_currency": {"_gold": 77}, "_heroes": {"_heroes": {"1": {"_level": 4}}}})");
    game.LoadGuest();
    EXPECT_EQ(UserDB::Currency().GetGold(), 77);
    EXPECT_EQ(UserDB::Currency().GetEnergy(), 30);
    EXPECT_EQ(UserDB::Hero().GetLevel(1), 4);
    EXPECT_TRUE(UserDB::Hero().GetHero(1).IsUnlocked());
    EXPECT_EQ(UserDB::Hero().GetHeroCount(), 9) << "heroes the save lacks get new records";
    EXPECT_EQ(UserDB::Level().GetLevel(), 1);
    EXPECT_EQ(UserDB::Record().GetAsInt(RecordType::Purchase), 1);
}

TEST(SaveFile, UnreadableSaveGivesANewPlayerAndIsKeptBesideTheNewSave)
{
    // The damage lies at different depths: the Base64, the key, the JSON syntax, the outermost
    // value, and single members of a wrong type. One bad member is enough to give up the whole
    // save here. An empty file counts as unreadable too, and not as a player without a save.
    const struct {
        const char* name;
        std::string file;
    } cases[] = {
        { "not Base64", "this is not base64!!" },
        { "another key", Save::SaveCipher::Encrypt("{}", "another-pass-phrase!") },
        { "not JSON", Save::SaveCipher::Encrypt("{ \"_version\": ") },
        { "not an object", Save::SaveCipher::Encrypt("[1, 2]") },
        { "gold as text", Save::SaveCipher::Encrypt(R"({"_currency": {"_gold": "lots"}})") },
        { "flag as number", Save::SaveCipher::Encrypt(R"({"_isGoogleLogin": 1})") },
        { "date not a date", Save::SaveCipher::Encrypt(R"({"_currency": {"_lastLoginDate": "yesterday"}})") },
        { "hero key not a number", Save::SaveCipher::Encrypt(R"({"_heroes": {"_heroes": {"one": {}}}})") },
        { "play time not a span",
            Save::SaveCipher::Encrypt(R"({"_record": {"_records": {"PlayTime": {"_record": 5, "_time": 3}}}})") },
        { "nothing inside", Save::SaveCipher::Encrypt("") },
        { "empty file", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::PlayerFixture game;
        ASSERT_FALSE(Engine::WriteFileAtomically(game.SaveFile(), c.file));
        game.LoadGuest();
        EXPECT_EQ(UserDB::Currency().GetGold(), 0);
        EXPECT_EQ(UserDB::Level().GetLevel(), 1);
        // Loading leaves the damaged file where it is; it is set aside only when a save is about
        // to take its place.
        EXPECT_EQ(Engine::ReadFile(game.SaveFile()), c.file) << "nothing is overwritten before the first save";

        ASSERT_TRUE(game.Saves().SaveImmediate(true));
        // The name ends in the time of the game's clock, which the fixture fixes, so it can be
        // written out here.
        const auto kept = game.UserDir() / "save.unreadable-20260314T100000";
        EXPECT_EQ(Engine::ReadFile(kept), c.file);
        EXPECT_FALSE(DecryptFile(game.SaveFile()).empty());
        // The clock has not moved, so a second copy would get this same name. With the first
        // removed, a file found here after the next save could only be a new copy.
        std::filesystem::remove(kept);
        ASSERT_TRUE(game.Saves().SaveImmediate(true));
        EXPECT_FALSE(std::filesystem::exists(kept)) << "kept once, not at every save";
    }
}

TEST(SaveFile, AnUnreadableSaveThatCannotBeKeptAsideIsNotReplaced)
{
    Testing::PlayerFixture game;
    ASSERT_FALSE(Engine::WriteFileAtomically(game.SaveFile(), "damaged"));
    // A folder under the name the damaged file would be given, so it cannot be put aside there.
    std::filesystem::create_directory(game.UserDir() / "save.unreadable-20260314T100000");
    game.LoadGuest();
    EXPECT_FALSE(game.Saves().SaveImmediate(true));
    EXPECT_EQ(Engine::ReadFile(game.SaveFile()), "damaged");
    // The save is given up before anything is handed to the writer, and the damaged file stays the
    // only copy of the player's data.
    EXPECT_EQ(game.Writer().Writes, 0);
    EXPECT_TRUE(game.Saves().IsSaveWaiting()) << "tried again later";
}

TEST(SaveFile, RecordsTheReaderCannotTakeKeepNewRecords)
{
    Testing::PlayerFixture game;
    // Unlike the wrongly typed members above, a record whose kind cannot be made out costs only
    // itself: it starts anew while its neighbours and the rest of the save are kept.
    WriteSave(game, Fixture("unknown-record.json"));
    game.LoadGuest();
    EXPECT_EQ(UserDB::Record().GetAsInt(RecordType::Win), 0) << "_record 11";
    EXPECT_EQ(UserDB::Record().GetAsInt(RecordType::Lose), 0) << "not an object";
    EXPECT_EQ(UserDB::Record().GetAsInt(RecordType::Draw), 0) << "no _record";
    EXPECT_EQ(UserDB::Record().GetAsInt(RecordType::BestTier), 3) << "the readable ones stay";
    EXPECT_EQ(UserDB::Currency().GetGold(), 123456789012) << "the rest of the save loads";
}

TEST(SaveFile, VersionOneGainsThePurchaseRecordAndIsStoredAsVersionTwo)
{
    Testing::PlayerFixture game;
    WriteSave(game, Fixture("version1.json"));
    game.LoadGuest();
    // The record is added while loading, with the count of a new player. The file itself changes
    // only at the save below.
    EXPECT_EQ(UserDB::Record().GetAsInt(RecordType::Purchase), 1);
    EXPECT_EQ(UserDB::Record().GetAsInt(RecordType::Win), 1234);
    ASSERT_TRUE(game.Saves().SaveImmediate(true));
    const auto saved = Save::Json::parse(DecryptFile(game.SaveFile()));
    EXPECT_EQ(saved["_version"], 2);
    EXPECT_EQ(saved["_record"]["_records"]["Purchase"], Save::Json::parse(R"({"_record": 10, "_count": 1})"));
}

TEST(SaveFile, NewPlayerChangedThroughRepositoriesSurvivesARestart)
{
    Testing::PlayerFixture game;
    EXPECT_FALSE(game.Saves().HaveGuestData());
    game.LoadGuest();
    UserDB::Currency().AddGold(5000);
    UserDB::Currency().AddEnergy(-3, true);
    UserDB::Hero().AddGemstone(1, 40);
    ASSERT_TRUE(UserDB::Hero().LevelUp(1));
    UserDB::Battle().ChangeDeck(0, 4);
    UserDB::Record().TutorialDone();
    UserDB::Record().SetRank(5);
    UserDB::Record().AddRecord(RecordType::PlayTime, 125);
    UserDB::Record().AddRecord(RecordType::OftenHero, 6);
    UserDB::Battle().SetBattleResult(true);
    UserDB::Currency().CheckDailyLogin();
    ASSERT_TRUE(game.Saves().SaveImmediate(true));
    // The complete state as text, so the comparison after the restart also covers members that no
    // single check names.
    const std::string before = game.Saves().GetSaveData().ToJson().dump(2);

    game.Restart();
    // Between the restart and LoadGuest there is no UserDB, so the repositories must not be used
    // here.
    EXPECT_FALSE(game.State().HasUserDB());
    EXPECT_TRUE(game.Saves().HaveGuestData());
    game.LoadGuest();
    EXPECT_EQ(game.Saves().GetSaveData().ToJson().dump(2), before);
    EXPECT_EQ(UserDB::Hero().GetLevel(1), 2);
    // This win comes from SetBattleResult(true) alone; the test adds no Win record itself.
    EXPECT_EQ(UserDB::Record().GetAsInt(RecordType::Win), 1);
    EXPECT_EQ(UserDB::Record().GetAsTimeSpan(RecordType::PlayTime), std::chrono::seconds(125));
}

} // namespace

namespace {

// A kill mid-write leaves the writer's temporary file; the next start removes every one
// of them (saves, preferences, backups) and nothing else.
TEST(SaveFile, TheNextStartRemovesWhatKilledWritesLeft)
{
    Testing::PlayerFixture game;
    game.LoadGuest();
    ASSERT_TRUE(game.Saves().SaveImmediate(true));
    const auto user = game.UserDir();
    std::filesystem::create_directories(user / "backups");
    // Each name has something before ".tmp." and exactly six letters or digits after it.
    const std::vector<std::filesystem::path> left { user / "save.tmp.Ab12Cd", user / "preferences.json.tmp.zzzzzz",
        user / "backups" / "save-3-20260314T010000Z.tmp.Q1w2E3" };
    // Near misses that must stay: "notes" is only five letters, "notes.tmp" has no ending after
    // it, and ".tmp.abcdef" has no name in front.
    const std::vector<std::filesystem::path> kept { user / "save.tmp.notes", user / "notes.tmp", user / ".tmp.abcdef",
        user / "save.unreadable-20260314T100000" };
    for (const auto& file : left) {
        ASSERT_FALSE(Engine::WriteFileAtomically(file, "half a save"));
    }
    for (const auto& file : kept) {
        ASSERT_FALSE(Engine::WriteFileAtomically(file, "mine"));
    }
    // The cleaning belongs to the start itself, so the files are checked before a player is
    // loaded.
    game.Restart();
    for (const auto& file : left) {
        EXPECT_FALSE(std::filesystem::exists(file)) << file;
    }
    for (const auto& file : kept) {
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
    }
    game.LoadGuest();
    EXPECT_TRUE(game.Saves().HaveGuestData());
}

} // namespace
