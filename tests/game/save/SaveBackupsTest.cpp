#include "PlayerFixture.h"
#include "engine/core/FileSystem.h"
#include "game/save/UserDB.h"

#include <date/date.h>
#include <gtest/gtest.h>

namespace {

using Save::UserDB;

// Six saves a minute apart, with gold 1 to 6.
void SaveSixTimes(Testing::PlayerFixture& game)
{
    game.LoadGuest();
    for (int gold = 1; gold <= 6; ++gold) {
        UserDB::Currency().AddGold(1);
        ASSERT_TRUE(game.Saves().SaveImmediate(true));
        game.Clock().Advance(60.0);
    }
}

TEST(SaveBackups, TheLastFiveSavesAreKeptNewestFirstWithTheirDates)
{
    Testing::PlayerFixture game;
    const auto start = std::chrono::floor<std::chrono::seconds>(game.Clock().Now.Utc);
    SaveSixTimes(game);
    const auto backups = game.Saves().Backups().List();
    ASSERT_EQ(backups.size(), Save::SaveBackups::Kept);
    for (std::size_t i = 0; i < backups.size(); ++i) {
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
    ASSERT_TRUE(game.Saves().RestoreBackup(backups.back().Name));
    // The state in memory is newer; it must not replace the restored file on the way out.
    UserDB::Currency().AddGold(100);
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
    for (const std::string& name : { std::string("save-99-20260101T000000Z"), std::string("../save"),
             std::string("../../etc/passwd"), listed[1].Name }) {
        EXPECT_FALSE(game.Saves().RestoreBackup(name)) << name;
        EXPECT_TRUE(game.Saves().ShouldSave()) << name << ": saving goes on";
    }
    EXPECT_EQ(Engine::ReadFile(game.SaveFile()).value_or(""), before);
}

} // namespace
