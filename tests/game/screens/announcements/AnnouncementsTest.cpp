/*
 * Opens the announcement popups and compares what they draw with the meta tables. The fixture
 * prepares guest save data, the UI root and an object pool; a test then takes a popup from the
 * popup pool by type, fills it or changes the saved data, and reads texts, sprites and active
 * flags by node path. Expected values mostly come from the same repositories, so a change of the
 * balance tables should not break the tests. Where something fades, animates or is swapped on an
 * update, simulated time is advanced before the result is read.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/deck/StarView.h"
#include "game/meta/BaseRepository.h"
#include "game/meta/BattleLevelRepository.h"
#include "game/meta/CharacterRepository.h"
#include "game/meta/DailyRewardRepository.h"
#include "game/meta/PassMeta.h"
#include "game/meta/ShopLevelRepository.h"
#include "game/meta/SkillRepository.h"
#include "game/save/SaveRepository.h"
#include "game/save/UserDB.h"
#include "game/screens/announcements/CharacterUnlockPopup.h"
#include "game/screens/announcements/GetRewardPopup.h"
#include "game/screens/announcements/LevelUpPopup.h"
#include "game/screens/announcements/RewardView.h"
#include "game/screens/announcements/TierUpPopup.h"
#include "game/screens/hero/HeroLevelUpPopup.h"
#include "game/ui/pools/ObjectPool.h"
#include "game/ui/pools/SpritePool.h"
#include "game/ui/popups/PopupPool.h"
#include "game/values/Color.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using UI::PopupType;

// A guest with the UI root and a figure pool, as in the lobby.
class Announcements : public testing::Test {
protected:
    Announcements()
    {
        Save::SaveRepository::Instance().SetGuestData();
        game->Instantiate("ViewMaker");
        game->CreateObject("ObjectPool").AddComponent<UI::ObjectPool>();
        game.Frames(1);
    }

    template <typename T> T& Popup(PopupType type)
    {
        T* popup = UI::PopupPool::Instance(game.World()).GetPopup<T>(type);
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
    // The path is relative to the popup's own object, and T must sit on the node the path names,
    // not on one of its children.
    template <typename T> T& Part(Engine::Component& popup, std::string_view path)
    {
        Engine::GameObject* node = popup.GetGameObject().Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node->GetComponent<T>();
    }
    // Reads the node's own active flag, so the answer does not depend on whether its parents are
    // shown.
    bool Shown(Engine::Component& popup, std::string_view path)
    {
        return popup.GetGameObject().FindRequired(path).IsActiveSelf();
    }
    // Adds the difference between the level's threshold and the present score, which lands exactly
    // on the threshold: with a score of 100 and a MinScore of 400 it adds 300. A failed ASSERT
    // leaves only this helper, and the calling test runs on.
    void ReachBattleLevel(int level)
    {
        Save::UserDB::Level().AddScore(
            Meta::BattleLevelRepository::Get(level).MinScore - Save::UserDB::Level().GetScore());
        ASSERT_EQ(Save::UserDB::Level().GetBattleLevel(), level);
    }

    Testing::TestGame game;
};

TEST_F(Announcements, TheLevelUpPopupShowsTheLevelTheEnergyOfOneLevelAndWhatTheLevelOpens)
{
    // One large grant has to cross several levels in a single step. Only then does the energy
    // check below tell the reward of one level apart from a sum over all levels gained.
    Save::UserDB::Level().AddExp(1000000);
    const int level = Save::UserDB::Level().GetLevel();
    ASSERT_GT(level, 2) << "several levels at once";
    auto& popup = Popup<Screens::LevelUpPopup>(PopupType::LevelUp);
    popup.SetOn(true);
    EXPECT_EQ(Part<Engine::UI::Text>(popup, "LevelUpBadge/TextLevel").GetText(), std::to_string(level));
    EXPECT_EQ(Part<Engine::UI::Text>(popup, "Rewards/Rewards/Energy/TextCount").GetText(),
        "+" + std::to_string(Meta::BaseRepository::GetLevelUpEnergyReward()));
    EXPECT_EQ(Shown(popup, "Rewards/Rewards/ShopSlot"), Meta::ShopLevelRepository::IsSlotIncrease(level));
    // The expected position depends on whether this level opens a shop slot. With the slot at x =
    // 120 the energy must stand at -120, its mirror image; without a slot it stands at 0.
    const bool slot = Shown(popup, "Rewards/Rewards/ShopSlot");
    EXPECT_EQ(Part<Engine::UI::RectTransform>(popup, "Rewards/Rewards/Energy").AnchoredPosition.x,
        slot ? -Part<Engine::UI::RectTransform>(popup, "Rewards/Rewards/ShopSlot").AnchoredPosition.x : 0.0f)
        << "beside the new slot, else in the middle";
}

TEST_F(Announcements, TheTierUpBadgeOpensOnTheTierBelowAndSwitchesAtItsAnimation)
{
    // Level 9 stands for a tier that brings a new hero, and the last level for one that does not,
    // so the hero label is checked both ways.
    struct Case {
        int level;
        bool newHero;
    };
    // Taking the number of rows as the last level holds as long as the ids run from 1 without
    // gaps.
    const int last = static_cast<int>(Meta::CurrentTable<Meta::BattleLevelMeta>().Ids().size());
    for (const Case c : { Case { 9, true }, Case { last, false } }) {
        SCOPED_TRACE(c.level);
        ReachBattleLevel(c.level);
        auto& popup = Popup<Screens::TierUpPopup>(PopupType::TierUp);
        // The popup may still be open from the previous case, and the check needs a real opening
        // that starts again from the lower tier.
        popup.Close();
        popup.SetOn(true);
        auto& level = Part<Engine::UI::Text>(popup, "TextTierLevel");
        // Right after opening, the old tier must still be drawn: for level 9 the text and the
        // badge are those of 8, and the badge of 9 comes only once the animation has run.
        EXPECT_EQ(level.GetText(), std::to_string(Meta::BattleLevelRepository::Get(c.level - 1).Level));
        EXPECT_EQ(
            Part<Engine::UI::Image>(popup, "TierUpBadge/TierBadgeImage").Sprite, UI::SpritePool::GetTier(c.level - 1));
        // The label is hidden at first even when a hero is unlocked, so its later appearance
        // belongs to the switch.
        EXPECT_FALSE(Shown(popup, "TextTierNewHero_722"));
        // One second has to reach past the moment in the animation where the badge is swapped; a
        // longer animation needs a longer run here.
        game.RunFor(1.0);
        EXPECT_EQ(
            Part<Engine::UI::Image>(popup, "TierUpBadge/TierBadgeImage").Sprite, UI::SpritePool::GetTier(c.level));
        EXPECT_EQ(level.Color, Values::Color::GetTierColor(c.level));
        EXPECT_EQ(Shown(popup, "TextTierNewHero_722"), c.newHero);
        EXPECT_EQ(
            Shown(popup, "TextTierKingStats_723"), Meta::BattleLevelRepository::Get(c.level).KingStatusIncreases());
    }
}

TEST_F(Announcements, TheUnlockPopupShowsTheHeroAndReturnsItsFigureWhenClosed)
{
    // The expected values are all looked up from this id, so whichever hero ends the list will do.
    const int hero = Meta::CharacterRepository::GetIds().back();
    auto& popup = Popup<Screens::CharacterUnlockPopup>(PopupType::CharacterUnlock);
    popup.Set(hero);
    const Meta::CharacterMeta& row = Meta::CharacterRepository::Get(hero);
    EXPECT_EQ(Part<Engine::UI::Text>(popup, "Stat/TextStat").GetText(),
        std::to_string(row.Attack) + "\n" + std::to_string(row.Hp));
    EXPECT_EQ(Part<Engine::UI::Text>(popup, "TextName").GetText(), row.GetName());
    EXPECT_EQ(
        Part<Game::Battle::StarView>(popup, "Stat/Grade").Shown(), Meta::SkillRepository::GetNeedStarOfCharacter(hero));
    Engine::GameObject& holder = popup.GetGameObject().FindRequired("Character");
    // The figure is a child of the holder and carries the hero's resource name, so the child count
    // tells whether the popup holds one at the moment.
    ASSERT_EQ(holder.GetChildCount(), 1U);
    EXPECT_EQ(holder.GetChild(0).GetName(), row.Resource);
    popup.Close();
    EXPECT_EQ(holder.GetChildCount(), 0U) << "the figure went back to the pool";
    popup.Set(hero);
    EXPECT_EQ(holder.GetChildCount(), 1U) << "and comes back from it";
}

TEST_F(Announcements, TheRewardPopupReusesOneLineAndAPassShowsItsPictureAlone)
{
    // The row is built by hand, which fixes the expected texts whatever the pass table contains.
    // The free side gives 300 gold and the premium side a pass with value 2.
    Meta::PassMeta pass;
    pass.FreeRewardType = Meta::RewardType::Gold;
    pass.FreeRewardCounts = 300;
    pass.PremiumRewardType = Meta::RewardType::Pass;
    pass.PremiumRewardCounts = 1;
    pass.PremiumRewardValue = 2;
    auto& popup = Popup<Screens::GetRewardPopup>(PopupType::BattlePassGetReward);
    struct Case {
        bool premium;
        const char* text;
        std::string sprite;
    };
    // Gold shows its count as "+300" with sprite value 0. The pass leaves the text empty despite
    // its count of 1, and its value 2 picks the picture.
    for (const Case& c : { Case { false, "+300", UI::SpritePool::GetReward(Meta::RewardType::Gold, 0) },
             Case { true, "", UI::SpritePool::GetReward(Meta::RewardType::Pass, 2) } }) {
        popup.Set(pass, c.premium);
        Engine::GameObject& items = popup.GetGameObject().FindRequired("RewardItems");
        // Still one child after the second Set: a new reward must not add a line beside the
        // earlier one.
        ASSERT_EQ(items.GetChildCount(), 1U);
        EXPECT_EQ(Part<Engine::UI::Text>(*popup.Line(), "TextReward").GetText(), c.text);
        EXPECT_EQ(Part<Engine::UI::Image>(*popup.Line(), "ImageReward").Sprite, c.sprite);
    }
    // Closing by the button fades instead of hiding at once. After 0.25 s the popup is still on
    // but partly transparent, and by 0.65 s in total it must be off.
    Part<Engine::UI::Button>(popup, "ButtonClose").OnClick.Raise();
    game.RunFor(0.25);
    EXPECT_TRUE(popup.IsOn()) << "fading";
    EXPECT_LT(popup.GetComponent<Engine::UI::CanvasGroup>()->Alpha, 1.0f);
    game.RunFor(0.4);
    EXPECT_FALSE(popup.IsOn());
    // The fade left the alpha lowered, so Set has to restore it, or the next reward would appear
    // faded.
    popup.Set(pass, false);
    EXPECT_EQ(popup.GetComponent<Engine::UI::CanvasGroup>()->Alpha, 1.0f) << "shown whole again";
}

TEST_F(Announcements, AnOpenedRewardPopupShowsAPlaceholderUntilItsRewardIsSet)
{
    // The four types share one popup class, and each has to behave the same when opened before its
    // reward is known.
    for (const PopupType type : { PopupType::ShopGetReward, PopupType::MissionGetReward, PopupType::DailyGetReward,
             PopupType::BattlePassGetReward }) {
        SCOPED_TRACE(static_cast<int>(type));
        auto& popup = Popup<Screens::GetRewardPopup>(type);
        popup.SetOn(true);
        // A frame passes after opening, and again after Set, so the popup can update before its
        // flags are read.
        game.Frames(1);
        EXPECT_TRUE(Shown(popup, "RewardPlaceholder")) << "no empty frame while the reward is not known";
        popup.Set(Meta::DailyRewardRepository::Get(1));
        game.Frames(1);
        EXPECT_FALSE(Shown(popup, "RewardPlaceholder"));
        EXPECT_TRUE(popup.Line()->GetGameObject().IsActiveSelf());
    }
}

TEST_F(Announcements, TheHeroCardsShowASilhouetteUntilTheFigureStandsInThem)
{
    // Taken from the guest's deck, so the test does not depend on a fixed hero id.
    const int hero = Save::UserDB::Battle().GetDeck().front();
    struct Case {
        PopupType type;
        // The two popups have no common Set to call through the base class, so each case brings
        // its own call. The cast inside is valid only while the popup type beside it matches the
        // class.
        std::function<void(UI::BasePopup&)> fill;
    };
    const Case cases[] {
        { PopupType::CharacterUnlock,
            [hero](UI::BasePopup& popup) { static_cast<Screens::CharacterUnlockPopup&>(popup).Set(hero); } },
        { PopupType::HeroLevelUp,
            [hero](UI::BasePopup& popup) { static_cast<Screens::HeroLevelUpPopup&>(popup).Set(hero); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        UI::BasePopup& popup = *UI::PopupPool::Instance(game.World()).GetPopup(c.type);
        // Opened without a hero on purpose, since the silhouette covers just this gap before the
        // figure arrives.
        popup.SetOn(true);
        game.Frames(1);
        EXPECT_TRUE(Shown(popup, "Silhouette"));
        c.fill(popup);
        game.Frames(1);
        EXPECT_FALSE(Shown(popup, "Silhouette")) << "the figure stands in the card";
        popup.Close();
        popup.SetOn(true);
        game.Frames(1);
        EXPECT_TRUE(Shown(popup, "Silhouette")) << "reopened without a hero: the figure went at the close";
        popup.Close();
    }
}

} // namespace
