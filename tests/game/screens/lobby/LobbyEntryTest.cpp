/*
 * Tests what the lobby opens by itself when the player enters it or comes back. A first entry
 * leads to the tutorial or the daily reward. Showing the home screen again starts a chain that
 * turns pending conditions into popups, one after another: level-up, tier-up, new heroes, then the
 * hero screen. The tests raise conditions by hand, show the home screen again and step on by
 * closing the top popup through LobbyDriver. The last test covers the rank text on the profile
 * button.
 */
#include "engine/ui/Text.h"
#include "game/match/tutorial/TutorialManager.h"
#include "game/meta/BattleLevelRepository.h"
#include "game/meta/CharacterRepository.h"
#include "game/save/ConditionChecker.h"
#include "game/save/UserDB.h"
#include "game/screens/announcements/CharacterUnlockPopup.h"
#include "game/screens/lobby/LobbyRun.h"
#include "game/screens/lobby/RankingText.h"
#include "support/TestGame.h"
#include "tests/game/screens/lobby/LobbyDriver.h"

#include <gtest/gtest.h>

namespace {

using Save::ConditionType;
using UI::PopupType;

// The checker is reached without a world, unlike the popup pool, so the tests set and read pending
// conditions directly on the instance.
Save::ConditionChecker& Conditions()
{
    return Save::ConditionChecker::Instance();
}

class LobbyEntry : public testing::Test {
protected:
    // The body runs after the members below are built, so the game already exists, and the guest
    // save is in place before a test calls Enter.
    LobbyEntry() { Save::SaveRepository::Instance().SetGuestData(); }

    // The player's battle level becomes `level` (the score of its lowest row).
    void ReachBattleLevel(int level)
    {
        // AddScore takes a difference, so the current score is subtracted first. With a lowest
        // score of 400 and a current score of 150 it adds 250, and a player above the target gets
        // a negative amount. The score ends exactly on the row's minimum.
        Save::UserDB::Level().AddScore(
            Meta::BattleLevelRepository::Get(level).MinScore - Save::UserDB::Level().GetScore());
        ASSERT_EQ(Save::UserDB::Level().GetBattleLevel(), level);
        // Only what a test raises itself is pending.
        for (ConditionType c : { ConditionType::LevelUp, ConditionType::TierUp, ConditionType::NewHero }) {
            Conditions().RemoveCondition(c);
        }
    }

    // The home screen shown again, as at a return to the lobby.
    void ShowHomeAgain()
    {
        // Switching the home screen off first makes the second call a real showing, and the frame
        // after it runs before the test looks at the popups.
        lobby.Home().SetOn(false);
        lobby.Home().SetOn(true);
        game.Frames(1);
    }

    // `lobby` keeps a reference to `game`, so `game` has to be declared first: it is then built
    // before the driver and destroyed after it.
    Testing::TestGame game;
    Testing::LobbyDriver lobby { game };
};

TEST_F(LobbyEntry, TheFirstEntryShowsTheNewPlayerTheTutorialAndTheReturningPlayerTheDailyReward)
{
    struct Case {
        bool tutorialDone;
        bool tutorialShown;
        bool dailyShown;
    };
    for (const Case c : { Case { false, true, false }, Case { true, false, true } }) {
        SCOPED_TRACE(c.tutorialDone ? "returning" : "new");
        // Both cases run in one test body, so the game is restarted and a fresh guest is set
        // before each. The tutorial flag must be set before Enter, as it decides what this entry
        // shows.
        game.Restart();
        Save::SaveRepository::Instance().SetGuestData();
        if (c.tutorialDone) {
            Save::UserDB::Record().TutorialDone();
        }
        lobby.Enter();
        EXPECT_EQ(Game::Match::TutorialManager::Instance(game.World()), nullptr) << "nothing before the intro's tap";
        // Twenty seconds is far longer than the 2.5 that TapIntro runs, so a tutorial that started
        // on a timer would show up here.
        game.RunFor(20.0);
        EXPECT_EQ(Game::Match::TutorialManager::Instance(game.World()), nullptr) << "the intro waits for the tap";
        lobby.TapIntro();
        EXPECT_EQ(Game::Match::TutorialManager::Instance(game.World()) != nullptr, c.tutorialShown);
        EXPECT_EQ(lobby.IsShown("DailyRewardPopup"), c.dailyShown);
        EXPECT_EQ(Screens::LobbyRun::Of(game.World()).IsFirst, !c.tutorialDone)
            << "the first entry's checks wait for an entry without a tutorial";
        if (c.dailyShown) {
            lobby.CloseTop();
            EXPECT_TRUE(lobby.IsShown("DailyGetRewardPopup")) << "the granted reward is shown";
        }
    }
}

TEST_F(LobbyEntry, AReturnToTheLobbyShowsTheSameViewAndRunsTheFirstEntryChecksOnceTheTutorialIsDone)
{
    lobby.Enter();
    lobby.TapIntro();
    // The address is kept to prove later that the return shows the same view object and not a
    // rebuilt one.
    Engine::GameObject* view = &lobby.View();
    ASSERT_NE(Game::Match::TutorialManager::Instance(game.World()), nullptr);
    Game::Match::TutorialManager::Instance(game.World())->Remove();
    game.Frames(1);
    game.Game().Boot(Values::Scene::matchingScene);
    EXPECT_FALSE(view->IsActiveSelf()) << "hidden outside the lobby";
    game.Game().Boot(Values::Scene::mainScene);
    game.RunFor(1.0);
    EXPECT_EQ(&lobby.View(), view);
    EXPECT_TRUE(view->IsActiveSelf());
    EXPECT_TRUE(lobby.IsShown("DailyRewardPopup"));
    EXPECT_FALSE(Screens::LobbyRun::Of(game.World()).IsFirst);
    EXPECT_EQ(Game::Match::TutorialManager::Instance(game.World()), nullptr) << "no second tutorial";
}

TEST_F(LobbyEntry, TheChainAnnouncesLevelTierAndEachNewHeroInOrderThenOpensTheHeroScreen)
{
    lobby.Enter();
    // This comes before the conditions are raised, because the helper lowers all three of them at
    // its end.
    ReachBattleLevel(1);
    for (ConditionType c : { ConditionType::LevelUp, ConditionType::TierUp, ConditionType::NewHero }) {
        Conditions().SetCondition(c);
    }
    ShowHomeAgain();
    ASSERT_EQ(lobby.Open(), std::vector<std::string> { "LevelUpPopup" });
    // Passing false only looks at a condition. TierUp is read this way on the next line and its
    // popup still opens afterwards.
    EXPECT_FALSE(Conditions().Check(ConditionType::LevelUp, false)) << "consumed";
    EXPECT_TRUE(Conditions().Check(ConditionType::TierUp, false)) << "waits for the level-up popup";
    lobby.CloseTop();
    ASSERT_EQ(lobby.Open(), std::vector<std::string> { "TierUpPopup" });
    EXPECT_FALSE(Conditions().Check(ConditionType::TierUp, false));
    lobby.CloseTop();
    const std::vector<int> unlocked = Meta::CharacterRepository::GetNewUnlockedAtBattleLevel(1);
    // The exact count keeps the loop below from passing on an empty or shortened list.
    ASSERT_EQ(unlocked.size(), 5U);
    // One NewHero condition covers the whole list: it stays pending while each hero gets a popup,
    // and closing one popup brings the next hero in the list's order.
    for (int hero : unlocked) {
        ASSERT_EQ(lobby.Open(), std::vector<std::string> { "CharacterUnlockPopup" });
        EXPECT_EQ(lobby.Pool().GetPopup<Screens::CharacterUnlockPopup>(PopupType::CharacterUnlock)->Shown(), hero);
        EXPECT_TRUE(Conditions().Check(ConditionType::NewHero, false)) << "only read";
        lobby.CloseTop();
    }
    EXPECT_EQ(lobby.Open(), std::vector<std::string> { "HeroPopup" });
    EXPECT_FALSE(lobby.Home().IsChainRunning());
}

TEST_F(LobbyEntry, StepsWhoseConditionIsNotPendingAreSkipped)
{
    struct Case {
        const char* name;
        std::vector<ConditionType> pending;
        int battleLevel;
        std::vector<std::string> first;
    };
    // `first` is the whole list of open popups after one frame, so an empty list means that
    // nothing may open. Battle level 2 has to unlock at least one hero for the second case to
    // hold.
    const std::vector<Case> cases {
        { "tier-up alone", { ConditionType::TierUp }, 2, { "TierUpPopup" } },
        { "a new hero alone", { ConditionType::NewHero }, 2, { "CharacterUnlockPopup" } },
        { "nothing", {}, 2, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Restart();
        Save::SaveRepository::Instance().SetGuestData();
        lobby.Enter();
        ReachBattleLevel(c.battleLevel);
        for (ConditionType type : c.pending) {
            Conditions().SetCondition(type);
        }
        ShowHomeAgain();
        EXPECT_EQ(lobby.Open(), c.first);
    }
}

TEST_F(LobbyEntry, ANewHeroAtATierThatUnlocksNobodyOpensNothingAndIsLowered)
{
    lobby.Enter();
    // The number of rows serves as the highest level, which works as long as the level ids run
    // from 1 without gaps.
    const int last = static_cast<int>(Meta::CurrentTable<Meta::BattleLevelMeta>().Ids().size());
    ReachBattleLevel(last);
    // The case needs a last level without new heroes. If the table changes, the test stops here
    // and doesn't fail later for an unclear reason.
    ASSERT_TRUE(Meta::CharacterRepository::GetNewUnlockedAtBattleLevel(last).empty());
    Conditions().SetCondition(ConditionType::NewHero);
    ShowHomeAgain();
    EXPECT_TRUE(lobby.Open().empty());
    EXPECT_FALSE(Conditions().Check(ConditionType::NewHero, false));
    EXPECT_FALSE(lobby.Home().IsChainRunning());
}

TEST_F(LobbyEntry, AFullPopupClosingInTheMiddleOfTheChainStartsNoSecondChain)
{
    lobby.Enter();
    Conditions().SetCondition(ConditionType::LevelUp);
    Conditions().SetCondition(ConditionType::TierUp);
    ShowHomeAgain();
    ASSERT_EQ(lobby.Open(), std::vector<std::string> { "LevelUpPopup" });
    // The daily popup covers the lobby and, closed, shows the home screen again.
    lobby.Press("LeftMenu/ButtonDaily");
    // IsShown is enough at this point: what matters is that the daily popup is there to be closed,
    // not what lies under it.
    ASSERT_TRUE(lobby.IsShown("DailyRewardPopup"));
    EXPECT_FALSE(lobby.Home().IsOn());
    lobby.CloseTop();
    EXPECT_TRUE(lobby.Home().IsOn());
    // A second chain would have taken the tier-up condition and opened its popup here. The first
    // chain is still waiting for the level-up popup to close.
    EXPECT_EQ(lobby.Open(), std::vector<std::string> { "LevelUpPopup" });
    EXPECT_TRUE(Conditions().Check(ConditionType::TierUp, false)) << "not taken by a second chain";
    lobby.CloseTop();
    EXPECT_EQ(lobby.Open(), std::vector<std::string> { "TierUpPopup" });
    lobby.CloseTop();
    EXPECT_TRUE(lobby.Open().empty());
}

TEST_F(LobbyEntry, LeavingTheLobbyEndsTheChainWithoutOpeningItsNextPopups)
{
    lobby.Enter();
    Conditions().SetCondition(ConditionType::LevelUp);
    Conditions().SetCondition(ConditionType::TierUp);
    lobby.TapIntro();
    ShowHomeAgain();
    // Only the top popup is compared, since the tapped intro may have opened something beneath it.
    ASSERT_EQ(lobby.Open().back(), "LevelUpPopup");
    game.Game().Boot(Values::Scene::matchingScene);
    game.Frames(2);
    EXPECT_TRUE(lobby.Open().empty());
    // The level-up was consumed when its popup opened, but the tier-up had not had its turn, so
    // leaving must keep it pending.
    EXPECT_TRUE(Conditions().Check(ConditionType::TierUp, false)) << "announced at the next return";
    EXPECT_FALSE(lobby.Home().IsChainRunning());
}

TEST_F(LobbyEntry, TheRankTextFollowsTheRecordedRank)
{
    // The pairs sit on the edges of the rule: -1 and 0 count as no rank, 9999 is the last rank
    // written out, and from 10000 on the text stays at "#9999+".
    for (const auto& [rank, text] : std::vector<std::pair<int, std::string>> {
             { -1, "-" }, { 0, "-" }, { 1, "#1" }, { 9999, "#9999" }, { 10000, "#9999+" } }) {
        EXPECT_EQ(Screens::RankingText::RankText(rank), text) << rank;
    }
    lobby.Enter();
    auto* shown = lobby.Home()
                      .GetGameObject()
                      .Find("TopBar/ButtonProfile/LevelView/TextRank")
                      ->GetComponent<Engine::UI::Text>();
    EXPECT_EQ(shown->GetText(), "-");
    Save::UserDB::Record().SetRank(12);
    // No frame runs between the two lines, so recording a rank has to update the text at once.
    EXPECT_EQ(shown->GetText(), "#12");
}

} // namespace
