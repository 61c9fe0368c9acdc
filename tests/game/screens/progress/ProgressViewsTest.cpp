/*
 * Checks the score reward widget and the mission view, both instantiated under a host object
 * instead of a full lobby. Tests change score or mission progress through UserDB, expect the
 * widgets already on screen to follow, then press their buttons and look for the grant in UserDB
 * and for the reward popup. The score claim pays out after an animation, so its test has to run
 * game time, whereas the mission claim is checked straight after the press.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/meta/MissionMeta.h"
#include "game/meta/MissionRepository.h"
#include "game/meta/ScoreRewardsMeta.h"
#include "game/meta/ScoreRewardsRepository.h"
#include "game/save/MissionData.h"
#include "game/save/SaveRepository.h"
#include "game/save/UserDB.h"
#include "game/screens/progress/GetScoreRewardsButton.h"
#include "game/screens/progress/ScoreView.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/PopupPool.h"
#include "support/TestGame.h"
#include "support/ViewHost.h"

#include <gtest/gtest.h>

namespace {

using Save::UserDB;

class ProgressViews : public testing::Test {
protected:
    ProgressViews()
    {
        Save::SaveRepository::Instance().SetGuestData();
        _game->Instantiate("ViewMaker");
        // The host must exist before Make is called, because Make passes it as the parent of the
        // new view.
        _host = &_game->CreateObject("Lobby");
        _host->AddComponent<Testing::ViewHost>();
    }
    Engine::GameObject& Make(std::string_view name) { return _game->Instantiate(name, _host); }
    static std::string TextOf(Engine::GameObject& root, std::string_view path)
    {
        return root.FindRequired(path).GetComponent<Engine::UI::Text>()->GetText();
    }
    static void Press(Engine::GameObject& object) { object.GetComponent<Engine::UI::Button>()->OnClick.Raise(); }
    bool RewardShown()
    {
        return UI::PopupPool::Instance(_game.World()).GetPopup(UI::PopupType::MissionGetReward)->IsOn();
    }

    Testing::TestGame _game;
    Engine::GameObject* _host = nullptr;
};

TEST_F(ProgressViews, ScoreProgressRunsFromThePreviousGoalToTheNext)
{
    const int first = Meta::ScoreRewardsRepository::Get(1).GoalScore;
    const int second = Meta::ScoreRewardsRepository::Get(2).GoalScore;
    // Four fifths of the way from the first goal to the second. With goals of 100 and 200 this
    // would be 180, and the fill (180 - 100) / 100 = 0.8, not 180 / 200 = 0.9.
    const int between = first + (second - first) * 4 / 5;
    const auto progress = Screens::ScoreView::ProgressOf(between, 2);
    EXPECT_EQ(progress.Text, "<color=#ffad37>" + std::to_string(between) + "</color>/" + std::to_string(second));
    EXPECT_NEAR(progress.Fill, static_cast<float>(between - first) / static_cast<float>(second - first), 1e-6f);
    EXPECT_NEAR(Screens::ScoreView::ProgressOf(first / 2, 1).Fill, static_cast<float>(first / 2) / first, 1e-6f)
        << "the first reward counts from 0";
    // A level one past the last row means every reward has been claimed: there is no next goal, so
    // the text is the score alone and the bar is full.
    const auto done = Screens::ScoreView::ProgressOf(123456, Meta::ScoreRewardsRepository::GetMaxLevel() + 1);
    EXPECT_EQ(done.Text, "123,456");
    EXPECT_FLOAT_EQ(done.Fill, 1.0f);
}

TEST_F(ProgressViews, ADoublePressedScoreClaimGrantsOnce)
{
    Engine::GameObject& widget = Make("ScoreView");
    Engine::GameObject& button = widget.FindRequired("ButtonGetRewards");
    // Pressed with no score yet, so the claim must be refused and the level stay at 1.
    Press(button);
    EXPECT_EQ(UserDB::Level().GetScoreRewardLevel(), 1) << "no reward yet";

    UserDB::Level().AddScore(Meta::ScoreRewardsRepository::Get(1).GoalScore);
    EXPECT_TRUE(button.FindRequired("HaveRewards").IsActiveSelf());
    const Meta::ScoreRewardsMeta& row = Meta::ScoreRewardsRepository::Get(1);
    // The row's RewardValue is used as a hero id: this reward is paid in that hero's gemstones.
    // The count is read before the claim so that the difference is the grant alone.
    const int gemstones = UserDB::Hero().GetHero(row.RewardValue).Gemstone();
    Press(button);
    _game.RunFor(0.1);
    // The second press falls 0.1 s after the first, while the first claim is still waiting to pay
    // out.
    Press(button);
    EXPECT_EQ(UserDB::Level().GetScoreRewardLevel(), 1) << "the grant waits for the animation";
    _game.RunFor(1.0);
    EXPECT_EQ(UserDB::Level().GetScoreRewardLevel(), 2);
    // This is what would expose a double grant: two payouts would add RewardCounts twice.
    EXPECT_EQ(UserDB::Hero().GetHero(row.RewardValue).Gemstone(), gemstones + row.RewardCounts);
    EXPECT_TRUE(RewardShown());
    EXPECT_FALSE(button.FindRequired("HaveRewards").IsActiveSelf());
}

TEST_F(ProgressViews, TheMissionViewCountsCompletesAndClaims)
{
    Engine::GameObject& view = Make("MissionView");
    const Meta::MissionMeta& row = *Meta::MissionRepository::Get(1);
    EXPECT_EQ(TextOf(view, "TextMissionName"), row.GetName());
    EXPECT_EQ(TextOf(view, "TextMissionCount"), "(0/" + std::to_string(row.GoalCount) + ")");
    EXPECT_FALSE(view.FindRequired("ImageHaveRewards").IsActiveSelf());
    EXPECT_FALSE(view.GetComponent<Engine::UI::Button>()->GetInteractable());

    // The whole goal is done in one call, and the view made earlier has to show it without being
    // instantiated again.
    UserDB::Mission().Do(row.Type, row.GoalCount);
    EXPECT_EQ(TextOf(view, "TextMissionCount"),
        "(" + std::to_string(row.GoalCount) + "/" + std::to_string(row.GoalCount) + ")");
    EXPECT_TRUE(view.FindRequired("ImageHaveRewards").IsActiveSelf());
    ASSERT_TRUE(view.GetComponent<Engine::UI::Button>()->GetInteractable());

    const long long gold = UserDB::Currency().GetGold();
    // The button sits on the view's own root object, so the view itself is pressed.
    Press(view);
    EXPECT_EQ(UserDB::Mission().GetMission().Id(), 2);
    // The row still refers to mission 1, although the save has moved on to mission 2, so the
    // reward compared is the one just claimed.
    EXPECT_EQ(UserDB::Currency().GetGold(), gold + row.RewardCount);
    EXPECT_TRUE(RewardShown());
    EXPECT_EQ(TextOf(view, "TextMissionName"), Meta::MissionRepository::Get(2)->GetName());
}

} // namespace
