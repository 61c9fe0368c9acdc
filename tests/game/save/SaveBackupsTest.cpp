/*
 * Covers the copies kept beside the save: how many stay, what each holds, and how one is put back
 * for a guest and for a signed-in player. SaveSixTimes gives the tests the same history, in which
 * the gold of a save is also its number, so one gold value tells which save was loaded. A
 * successful restore takes effect at the next start and holds back later saves until then; a
 * refused one leaves the save file and further saving as they were. The signed-in cases use a file
 * under savedgames as the cloud.
 */
#include "PlayerFixture.h"
#include "engine/core/FileSystem.h"
#include "game/save/SaveCipher.h"
#include "game/save/UserDB.h"

#include <date/date.h>
#include <gtest/gtest.h>

#include <optional>

namespace {

using Save::UserDB;

// The restore's answer; nothing while the cloud has not answered.
std::optional<bool> Restore(Testing::PlayerFixture& game, const std::string& name)
{
    std::optional<bool> restored;
    game.Saves().RestoreBackup(name, [&restored](bool answer) {
        EXPECT_FALSE(restored.has_value()) << "answered twice";
        restored = answer;
    });
    return restored;
}

// Six saves a minute apart, with gold 1 to 6.
void SaveSixTimes(Testing::PlayerFixture& game)
{
    game.LoadGuest();
    for (int gold = 1; gold <= 6; ++gold) {
        // A new player has no gold, so after this line the gold equals the loop's counter.
        UserDB::Currency().AddGold(1);
        // ASSERT needs a function returning void, and a failure here leaves only this helper; the
        // calling test goes on to its own checks.
        ASSERT_TRUE(game.Saves().SaveImmediate(true));
        // The clock moves after the save, so the first save carries the starting time and the
        // sixth is five minutes later.
        game.Clock().Advance(60.0);
    }
}

TEST(SaveBackups, TheLastFiveSavesAreKeptNewestFirstWithTheirDates)
{
    Testing::PlayerFixture game;
    // Read before the saves move the clock, and cut to whole seconds to compare with SavedAt.
    const auto start = std::chrono::floor<std::chrono::seconds>(game.Clock().Now.Utc);
    SaveSixTimes(game);
    const auto backups = game.Saves().Backups().List();
    ASSERT_EQ(backups.size(), Save::SaveBackups::Kept);
    for (std::size_t i = 0; i < backups.size(); ++i) {
        // Entry 0 is the sixth save, at start plus 5 minutes, and entry 4 the second, at plus 1.
        // The first save, made at the start itself, has dropped out.
        EXPECT_EQ(backups[i].SavedAt, start + std::chrono::minutes(5 - i)) << backups[i].Name;
    }
    // Each is the save of its moment.
    bool unreadable = false;
    const auto newest = game.Saves().GetPersistentData(game.UserDir() / "backups" / backups[0].Name, unreadable);
    ASSERT_TRUE(newest);
    EXPECT_EQ(newest->GetCurrency().Gold(), 6);
}

TEST(SaveBackups, ARestoredBackupLoadsAtTheNextStartAndNothingOverwritesItFirst)
{
    Testing::PlayerFixture game;
    SaveSixTimes(game);
    const auto backups = game.Saves().Backups().List();
    ASSERT_EQ(backups.size(), Save::SaveBackups::Kept);
    ASSERT_EQ(Restore(game, backups.back().Name), true);
    // The state in memory is newer; it must not replace the restored file on the way out.
    UserDB::Currency().AddGold(100);
    // The result is left unchecked, since what counts is the gold after the restart: 2 from the
    // backup, where the state in memory would give 106.
    game.Saves().SaveImmediate(true);
    game.Restart();
    game.LoadGuest();
    EXPECT_EQ(UserDB::Currency().GetGold(), 2) << "the oldest of the five kept";
}

TEST(SaveBackups, ARestoreThatCannotBeDoneChangesNothing)
{
    Testing::PlayerFixture game;
    SaveSixTimes(game);
    const auto listed = game.Saves().Backups().List();
    ASSERT_FALSE(listed.empty());
    ASSERT_FALSE(Engine::WriteFileAtomically(game.UserDir() / "backups" / listed[1].Name, "not a save"));
    const std::string before = Engine::ReadFile(game.SaveFile()).value_or("");
    // One name that is not in the list, two that lead out of the backups folder, and one that is
    // listed but whose content was just replaced.
    for (const std::string& name : { std::string("save-99-20260101T000000Z"), std::string("../save"),
             std::string("../../etc/passwd"), listed[1].Name }) {
        EXPECT_EQ(Restore(game, name), false) << name;
        EXPECT_TRUE(game.Saves().ShouldSave()) << name << ": saving goes on";
    }
    EXPECT_EQ(Engine::ReadFile(game.SaveFile()).value_or(""), before);
}

TEST(SaveBackups, EachListedBackupReadsAsTheStateItKept)
{
    Testing::PlayerFixture game;
    SaveSixTimes(game);
    const auto listed = game.Saves().Backups().List();
    ASSERT_EQ(listed.size(), Save::SaveBackups::Kept);
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const auto kept = game.Saves().ReadBackup(listed[i].Name);
        ASSERT_TRUE(kept) << listed[i].Name;
        EXPECT_EQ(kept->GetCurrency().Gold(), static_cast<int>(6 - i)) << listed[i].Name;
    }
    EXPECT_FALSE(game.Saves().ReadBackup("../save"));
    EXPECT_FALSE(game.Saves().ReadBackup("save-99-20260101T000000Z"));
}

// A signed-in player's next start loads the cloud, so a backup put back as the local
// file would be replaced by the cloud's newer state at once: it goes to the cloud.
TEST(SaveBackups, ASignedInPlayersRestoredBackupIsWhatTheCloudLoadsAtTheNextStart)
{
    Testing::PlayerFixture game;
    SaveSixTimes(game);
    const auto backups = game.Saves().Backups().List();
    ASSERT_EQ(backups.size(), Save::SaveBackups::Kept);
    // Empty data stands for a cloud without a save: the player is signed in and keeps the state
    // already in memory.
    ASSERT_TRUE(game.Saves().SetGoogleData({}));
    UserDB::Currency().AddGold(500);
    ASSERT_TRUE(game.Saves().SaveImmediate(true));
    const auto cloudFile = game.UserDir() / "savedgames" / "veltrana";

    // Entries 0, 1 and 2 hold gold 6, 5 and 4, so this one is told apart from the 506 saved last
    // and the 606 in memory.
    ASSERT_EQ(Restore(game, backups[2].Name), true) << "the local cloud answers at once";
    // Later saves of the state in memory (the restart's among them) must not follow it.
    UserDB::Currency().AddGold(100);
    game.Saves().SaveImmediate(true);
    EXPECT_FALSE(game.Saves().ShouldSaveOnQuit());

    const auto cloud = Engine::ReadFile(cloudFile);
    ASSERT_TRUE(cloud);
    game.Restart();
    // The bytes read before the restart are handed back as the cloud's answer, so this start loads
    // what the restore left there.
    ASSERT_TRUE(game.Saves().SetGoogleData({ cloud->begin(), cloud->end() }));
    EXPECT_EQ(UserDB::Currency().GetGold(), 4) << "the third newest of six saves";
    EXPECT_TRUE(game.Saves().IsGoogle()) << "still the signed-in player's save";
}

TEST(SaveBackups, ACloudThatRefusesTheRestoreChangesNothingAndSavingGoesOn)
{
    Testing::PlayerFixture game;
    SaveSixTimes(game);
    ASSERT_TRUE(game.Saves().SetGoogleData({}));
    const auto cloudFile = game.UserDir() / "savedgames" / "veltrana";
    const std::string before = Engine::ReadFile(cloudFile).value_or("");
    ASSERT_FALSE(before.empty());
    // A folder in the cloud copy's place: the local cloud cannot write it.
    std::filesystem::rename(cloudFile, game.UserDir() / "cloud-kept");
    std::filesystem::create_directories(cloudFile / "in-the-way");

    EXPECT_EQ(Restore(game, game.Saves().Backups().List().back().Name), false);
    EXPECT_TRUE(game.Saves().ShouldSave());
    EXPECT_TRUE(game.Saves().IsSaveWaiting()) << "the state in memory is saved again later";

    std::filesystem::remove_all(cloudFile);
    UserDB::Currency().AddGold(40);
    // With the path free again, the save that was left waiting is written by the running game,
    // without a call to SaveImmediate.
    game.RunFor(121);
    std::string error;
    const auto saved = Save::Json::parse(*Save::SaveCipher::Decrypt(Engine::ReadFile(cloudFile).value_or(""), error));
    // The six gold of the last save plus 40. Had the refused backup, with its 2, reached the
    // memory, this would be 42.
    EXPECT_EQ(saved["_currency"]["_gold"], 46) << "the player's own state, not the backup";
}

} // namespace
