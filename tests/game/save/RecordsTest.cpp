/*
 * Checks the player's records as the profile would read them: play time, wins and losses, bests,
 * the hero and spell in use, and the rank. Values go in through UserDB::Record().AddRecord and
 * come back as text, number or sprite. UserDB is reached statically, so a PlayerFixture must be
 * alive and have loaded a guest before a record is touched. The Records class does that in its
 * constructor, while the play time cases build their own fixture.
 */
#include "PlayerFixture.h"
#include "game/save/UserDB.h"

#include <gtest/gtest.h>

namespace {

using Save::RecordType;
using Save::UserDB;

class Records : public ::testing::Test {
protected:
    Records() { game.LoadGuest(); }
    Testing::PlayerFixture game; // English texts: 266 "{0}days", 267 "{0}h", 268 "{0}m", 274 "{0}s"
};

TEST(RecordCases, PlayTimeTextListsOnlyTheNonZeroParts)
{
    const struct {
        long long seconds;
        const char* text;
    } cases[] = {
        { 0, "0s" },
        { 59, "59s" },
        { 3600, "1 h" },
        { (24 + 20) * 3600 + 5, " 1 days20 h5s" },
        { 24 * 3600 + 3600 + 60 + 1, " 1 days1 h1 m1s" },
        { 3 * 24 * 3600 + 120, " 3 days2 m" },
    };
    for (const auto& c : cases) {
        // A new player for each case, so that the time starts from zero and not from the case
        // before.
        Testing::PlayerFixture fresh;
        fresh.LoadGuest();
        UserDB::Record().AddRecord(RecordType::PlayTime, static_cast<int>(c.seconds));
        EXPECT_EQ(UserDB::Record().GetAsString(RecordType::PlayTime), c.text) << c.seconds;
        // The number is in whole minutes, rounded down: 59 seconds read as 0, and 158405 seconds
        // (1 day, 20 hours, 5 seconds) as 2640.
        EXPECT_EQ(UserDB::Record().GetAsInt(RecordType::PlayTime), c.seconds / 60);
    }
}

TEST_F(Records, WinRateCountsWinsLossesAndDraws)
{
    EXPECT_EQ(UserDB::Record().GetAsString(RecordType::WinRate), "-");
    UserDB::Record().AddRecord(RecordType::Win, 1);
    UserDB::Record().AddRecord(RecordType::Lose, 1);
    EXPECT_EQ(UserDB::Record().GetAsString(RecordType::WinRate), "50%");
    UserDB::Record().AddRecord(RecordType::Win, 1);
    // Two wins in three battles are 66.67 percent, so the text is rounded to the nearest whole and
    // not cut to 66.
    EXPECT_EQ(UserDB::Record().GetAsString(RecordType::WinRate), "67%");
}

TEST_F(Records, MostUsedHeroGoesToTheFirstRecordedOnATie)
{
    auto& records = UserDB::Record();
    EXPECT_EQ(records.GetAsInt(RecordType::OftenHero), 0);
    EXPECT_EQ(records.GetAsSprite(RecordType::OftenHero), Save::RecordSprite {});
    // Both heroes end at two uses. Hero 7 gets there first, at the third call, yet the answer is
    // 3, which was recorded first.
    for (const int hero : { 3, 7, 7, 3 }) {
        records.AddRecord(RecordType::OftenHero, hero);
    }
    EXPECT_EQ(records.GetAsInt(RecordType::OftenHero), 3);
    records.AddRecord(RecordType::OftenHero, 7);
    EXPECT_EQ(records.GetAsInt(RecordType::OftenHero), 7);
    EXPECT_EQ(
        records.GetAsSprite(RecordType::OftenHero), (Save::RecordSprite { Save::RecordSprite::SpriteKind::Hero, 7 }));
}

TEST_F(Records, BestsNeverFallAndCountsStartWhereTheyShould)
{
    auto& records = UserDB::Record();
    EXPECT_EQ(records.GetAsInt(RecordType::Purchase), 1);
    EXPECT_EQ(records.GetAsInt(RecordType::BestTier), 1);
    EXPECT_EQ(records.GetAsInt(RecordType::EquipSpell), -1);
    EXPECT_EQ(records.GetAsString(RecordType::EquipSpell), "No spell");
    records.AddRecord(RecordType::BestScore, 300);
    records.AddRecord(RecordType::BestScore, 200);
    records.AddRecord(RecordType::BestTier, 4);
    records.AddRecord(RecordType::BestTier, 2);
    EXPECT_EQ(records.GetAsInt(RecordType::BestScore), 300);
    EXPECT_EQ(records.GetAsInt(RecordType::BestTier), 4);
    for (int i = 0; i < 1234; ++i) {
        records.AddRecord(RecordType::Lose, 1);
        records.AddRecord(RecordType::Win, 1);
    }
    // The count has to pass 999 to show the difference: losses are grouped by thousands, wins are
    // not.
    EXPECT_EQ(records.GetAsString(RecordType::Lose), "1,234");
    EXPECT_EQ(records.GetAsString(RecordType::Win), "1234");
}

TEST_F(Records, RankAndTutorialAreNotified)
{
    struct Listener : Save::IObserver {
        void UpdateStatus(Save::ObserverType type) override { heard.push_back(type); }
        std::vector<Save::ObserverType> heard;
    } view;
    UserDB::Record().Get().Attach(view);
    UserDB::Record().SetRank(12);
    EXPECT_EQ(view.heard, std::vector { Save::ObserverType::Rank });
    EXPECT_TRUE(UserDB::Record().NeedTutorial());
    UserDB::Record().TutorialDone();
    EXPECT_FALSE(UserDB::Record().NeedTutorial());
    EXPECT_TRUE(game.Saves().IsSaveWaiting());
    // The listener ends with this test body while the fixture lives on in the test object, so it
    // is taken off first.
    UserDB::Record().Get().Detach(view);
}

} // namespace
