/*
 * Drives the hero screen through its buttons and through direct changes to the saved data, then
 * reads the result from the texts, the deck slots, the message popup and the recorded sounds. Open
 * must come first in a test, because the helpers for the list and the detail view go through the
 * popup it stores. Saved data is often changed after opening, without opening the screen again, so
 * these checks also prove that the views redraw by themselves. Score, gold and gemstones are set
 * by adding the difference to the present amount.
 */
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/meta/BaseRepository.h"
#include "game/meta/BattleLevelMeta.h"
#include "game/meta/BattleLevelRepository.h"
#include "game/meta/CharacterLevelMeta.h"
#include "game/meta/CharacterLevelRepository.h"
#include "game/meta/CharacterMeta.h"
#include "game/meta/CharacterRepository.h"
#include "game/meta/StringRepository.h"
#include "game/save/ConditionChecker.h"
#include "game/save/HeroData.h"
#include "game/save/SaveRepository.h"
#include "game/save/UserDB.h"
#include "game/screens/hero/DeckSelected.h"
#include "game/screens/hero/DeckSlots.h"
#include "game/screens/hero/HeroDetailView.h"
#include "game/screens/hero/HeroLevelUpPopup.h"
#include "game/screens/hero/HeroList.h"
#include "game/screens/hero/HeroView.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/MessagePopup.h"
#include "game/ui/popups/PopupPool.h"
#include "game/ui/sound/SoundManager.h"
#include "game/values/Path.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Save::UserDB;

// A guest with the UI root and the sound, ready to open the hero screen.
class HeroScreen : public testing::Test {
protected:
    HeroScreen()
    {
        Save::SaveRepository::Instance().SetGuestData();
        _game->Instantiate("ViewMaker");
        // Written before the sound manager is added, so the setting is in place when the manager
        // starts; the tests that count plays depend on sound being on.
        _game->GetPreferences().SetInt("SFX", 5);
        _game->CreateObject("Sound").AddComponent<UI::SoundManager>();
        _game.Frames(1);
    }

    Engine::GameObject& Open()
    {
        _popup = UI::PopupPool::Instance(_game.World()).GetPopup(UI::PopupType::Hero);
        _popup->SetOn(true);
        return _popup->GetGameObject();
    }
    Screens::HeroList& List()
    {
        return *_popup->GetGameObject().FindRequired("HeroList").GetComponent<Screens::HeroList>();
    }
    Screens::HeroDetailView& Detail() { return *List().GetDetailView(); }
    Engine::GameObject& DetailPart(std::string_view path) { return Detail().GetGameObject().FindRequired(path); }
    std::string DetailText(std::string_view path)
    {
        return DetailPart(path).GetComponent<Engine::UI::Text>()->GetText();
    }
    // Raises the click event directly, with no pointer or hit test involved, so a test presses
    // exactly the button it names.
    void Press(Engine::GameObject& object) { object.GetComponent<Engine::UI::Button>()->OnClick.Raise(); }
    // An empty string means that no message is open; the text of a closed popup is not reported.
    std::string LastError()
    {
        auto* error = UI::PopupPool::Instance(_game.World()).GetPopup<UI::MessagePopup>(UI::PopupType::ErrorMessage);
        return error->IsOn() ? error->GetMessage() : std::string();
    }
    // Counts the plays of one clip since the start of the test, so a second deck change is
    // expected to give 2, not 1. The cast relies on the test game running with the headless audio
    // backend.
    int Plays(UI::EffectSound sound)
    {
        const auto& backend = static_cast<const Engine::HeadlessAudio&>(_game->GetSystem<Engine::Audio>().GetBackend());
        const std::string clip = UI::SoundManager::ClipFor(sound);
        return static_cast<int>(std::count_if(backend.GetEvents().begin(), backend.GetEvents().end(),
            [&](const Engine::AudioEvent& e) { return e.Type == Engine::AudioEvent::Kind::Play && e.Clip == clip; }));
    }
    // Needs a tier that unlocks at least one hero, since front on an empty list is undefined.
    static int FirstHeroOfTier(int tier)
    {
        return Meta::CharacterRepository::GetNewUnlockedAtBattleLevel(tier).front();
    }
    // Adds only what separates the score from the threshold: from 50 to a MinScore of 200 that is
    // 150.
    static void ReachBattleLevel(int level)
    {
        UserDB::Level().AddScore(Meta::BattleLevelRepository::Get(level).MinScore - UserDB::Level().GetScore());
    }

    Testing::TestGame _game;
    UI::BasePopup* _popup = nullptr;
};

TEST_F(HeroScreen, OpensOnTheFirstHeroWithoutANewHeroPending)
{
    // A pending new hero would take precedence over the first one, so the condition is removed
    // before the screen opens.
    Save::ConditionChecker::Instance().RemoveCondition(Save::ConditionType::NewHero);
    Open();
    int first = 0;
    // Zero stands for "none yet", so only the first hero visited is kept: with ids 4 and 7 the
    // value goes from 0 to 4 and stays there.
    UserDB::Hero().ForEachHero([&first](Save::HeroData& hero) { first = first == 0 ? hero.Id() : first; });
    ASSERT_NE(Detail().Hero(), nullptr);
    EXPECT_EQ(Detail().Hero()->Id(), first);
    EXPECT_EQ(DetailText("Character/NameAndClass/TextName"), Meta::CharacterRepository::GetName(first));
}

TEST_F(HeroScreen, APendingNewHeroIsSelectedAndTheConditionConsumedOnce)
{
    ReachBattleLevel(2);
    // With false the check only looks: the condition is still there for Open to find. The same
    // call after Open shows that the screen has used it up.
    ASSERT_TRUE(Save::ConditionChecker::Instance().Check(Save::ConditionType::NewHero, false));
    Open();
    const int unlocked = FirstHeroOfTier(2);
    ASSERT_NE(Detail().Hero(), nullptr);
    EXPECT_EQ(Detail().Hero()->Id(), unlocked);
    EXPECT_FALSE(Save::ConditionChecker::Instance().Check(Save::ConditionType::NewHero, false));

    // Shown again with nothing pending, the screen stays on the hero the player looked at.
    List().OpenDetail(FirstHeroOfTier(1));
    _popup->Close();
    _popup->SetOn(true);
    EXPECT_EQ(Detail().Hero()->Id(), FirstHeroOfTier(1));
}

TEST_F(HeroScreen, ALockedHeroShowsLockedTextsAndLevelOneStatsAndSaysWhereItUnlocks)
{
    Open();
    const int locked = FirstHeroOfTier(3);
    // The rest of the test makes sense only while the guest has not reached tier 3.
    ASSERT_FALSE(UserDB::Hero().GetHero(locked).IsUnlocked());
    List().OpenDetail(locked);
    const Meta::CharacterMeta& meta = Meta::CharacterRepository::Get(locked);
    const std::string lockedText = Meta::StringRepository::Get(221);
    EXPECT_EQ(DetailText("Character/TextLevel"), lockedText);
    EXPECT_EQ(DetailText("ButtonUpgrade/TextCost"), lockedText);
    // A locked hero has no level progress to show, so the stats are those of level 1.
    EXPECT_EQ(DetailText("Stats/Attack/TextAttack"), std::to_string(meta.GetAttackByLevel(1)));
    EXPECT_EQ(DetailText("Stats/Hp/TextHp"), std::to_string(meta.GetHpByLevel(1)));

    // Both refusals name the tier that unlocks the hero, which is tier 3 because the hero was
    // picked from there.
    const std::string where
        = Meta::StringRepository::GetWithFormat(6018, Meta::BattleLevelRepository::Get(3).GetTierName());
    Press(DetailPart("ButtonUpgrade"));
    EXPECT_EQ(LastError(), where);
    Press(DetailPart("ButtonDeckChange"));
    EXPECT_EQ(LastError(), where);
    EXPECT_EQ(UserDB::Hero().GetLevel(locked), 1);
}

TEST_F(HeroScreen, UpgradeLevelsTheHeroOpensTheAnnouncementAndRedraws)
{
    Open();
    const int id = Detail().Hero()->Id();
    const Meta::CharacterMeta& meta = Meta::CharacterRepository::Get(id);
    // The level rows are keyed by the level to be reached, so going from 6 to 7 takes its cost
    // from row 7. The hero gets exactly the gemstones of that row, which leaves none over after
    // the upgrade.
    UserDB::Hero().SetLevel(id, 6);
    UserDB::Hero().AddGemstone(id, Meta::CharacterLevelRepository::Get(7).NeedGemstone);
    UserDB::Currency().AddGold(5000 - UserDB::Currency().GetGold());
    EXPECT_EQ(DetailText("ButtonUpgrade/TextCost"), "1,100") << "gold in thousands";
    EXPECT_EQ(DetailText("Stats/Attack/TextIncrease"), "+" + std::to_string(meta.AttackIncreasePerLevel));

    Press(DetailPart("ButtonUpgrade"));
    EXPECT_EQ(UserDB::Hero().GetLevel(id), 7);
    // The price drawn as "1,100" is also what gets paid: 5000 - 1100 leaves 3900.
    EXPECT_EQ(UserDB::Currency().GetGold(), 5000 - 1100);
    EXPECT_EQ(Plays(UI::EffectSound::CharacterLevelUp), 1);
    EXPECT_EQ(DetailText("Character/TextLevel"), "7");
    EXPECT_EQ(DetailText("Stats/Attack/TextAttack"), std::to_string(meta.GetAttackByLevel(7)));
    // The counter has moved on to the next step: nothing is left of the gemstones, and the need
    // shown is that of level 8.
    EXPECT_EQ(
        DetailText("NeedItem/TextCount"), "0 / " + std::to_string(Meta::CharacterLevelRepository::Get(8).NeedGemstone));

    // Nothing here opens the announcement; it must be on as a result of the button press. Its two
    // columns compare level 6 with level 7, attack above hit points.
    auto* announcement = UI::PopupPool::Instance(_game.World()).GetPopup(UI::PopupType::HeroLevelUp);
    ASSERT_TRUE(announcement->IsOn());
    auto stat = [&](std::string_view path) {
        return announcement->GetGameObject().FindRequired(path).GetComponent<Engine::UI::Text>()->GetText();
    };
    EXPECT_EQ(stat("UpgradeStats/TextPrevStat"),
        std::to_string(meta.GetAttackByLevel(6)) + "\n" + std::to_string(meta.GetHpByLevel(6)));
    EXPECT_EQ(stat("UpgradeStats/TextAfterStat"),
        std::to_string(meta.GetAttackByLevel(7)) + "\n" + std::to_string(meta.GetHpByLevel(7)));
}

TEST_F(HeroScreen, TheUpgradeAnnouncementShowsTheHerosAnimatedFigureOnlyWhileOpen)
{
    Open();
    auto* announcement
        = UI::PopupPool::Instance(_game.World()).GetPopup<Screens::HeroLevelUpPopup>(UI::PopupType::HeroLevelUp);
    Engine::GameObject& holder = announcement->GetGameObject().FindRequired("Character");
    const std::vector<int> deck = UserDB::Battle().GetDeck();
    ASSERT_GE(deck.size(), 2u);
    // The second Set comes without a Close in between, so the first figure has to make way for the
    // second and not stand beside it.
    for (int id : { deck[0], deck[1] }) {
        announcement->Set(id);
        _game.Frames(1);
        ASSERT_EQ(holder.GetChildCount(), 1u) << "one figure, the one of hero " << id;
        Engine::GameObject& figure = holder.GetChild(0);
        // The figure is named after the whole prefab path, not the bare resource name.
        EXPECT_EQ(figure.GetName(),
            std::string(Values::Path::uiCharacterPrefab) + Meta::CharacterRepository::Get(id).Resource);
        EXPECT_NE(figure.GetComponent<Engine::Animator>(), nullptr);
    }
    // Closing alone must empty the holder; the frame that follows gives the removal time to take
    // effect.
    announcement->Close();
    _game.Frames(1);
    EXPECT_EQ(holder.GetChildCount(), 0u) << "the figure goes with the popup";
}

TEST_F(HeroScreen, ARefusedUpgradeNamesWhatIsShortGemstonesFirst)
{
    Open();
    const int id = Detail().Hero()->Id();
    // Gemstones are checked before gold. With neither, or with gold alone, text 6003 is expected;
    // 6004 comes only when the gemstones suffice and the gold does not.
    struct Case {
        int gemstones;
        long long gold;
        int text;
    };
    const Meta::CharacterLevelMeta& need = Meta::CharacterLevelRepository::Get(2);
    for (const Case c : { Case { 0, 0, 6003 }, Case { need.NeedGemstone, 0, 6004 }, Case { 0, 100000, 6003 } }) {
        // The change may be negative: the third case takes back the gemstones that the second one
        // gave.
        UserDB::Hero().AddGemstone(id, c.gemstones - UserDB::Hero().GetHero(id).Gemstone());
        UserDB::Currency().AddGold(c.gold - UserDB::Currency().GetGold());
        Press(DetailPart("ButtonUpgrade"));
        EXPECT_EQ(LastError(), Meta::StringRepository::Get(c.text)) << c.gemstones << " " << c.gold;
        // A refusal must leave the level alone, which also keeps row 2 the right one for the next
        // case.
        EXPECT_EQ(UserDB::Hero().GetLevel(id), 1);
    }
}

TEST_F(HeroScreen, AtTheTopLevelTheUpgradeIsHiddenAndTheCountSaysMax)
{
    Open();
    const int id = Detail().Hero()->Id();
    // Set directly in the saved data with the screen open, so both the detail view and the list
    // entry have to notice the change.
    UserDB::Hero().SetLevel(id, Meta::BaseRepository::GetMaxCharacterLevel());
    const std::string max = Meta::StringRepository::Get(36);
    EXPECT_FALSE(DetailPart("ButtonUpgrade").IsActiveSelf());
    EXPECT_EQ(DetailText("NeedItem/TextCount"), max);
    EXPECT_EQ(DetailText("Stats/Attack/TextIncrease"), "");
    EXPECT_EQ(DetailText("Stats/Hp/TextIncrease"), "");
    auto* entry = _popup->GetGameObject().FindRequired("HeroList").GetComponentInChildren<Screens::HeroView>();
    // The first entry of the list must be the hero in the detail view, or the count below would
    // belong to another hero.
    ASSERT_EQ(entry->Data()->Id(), id);
    EXPECT_EQ(
        entry->GetGameObject().FindRequired("NeedItem/TextCount").GetComponent<Engine::UI::Text>()->GetText(), max);
}

TEST_F(HeroScreen, AnEntryRedrawsItsCountOnHeroAndItsMarkOnGold)
{
    Open();
    auto* entry = _popup->GetGameObject().FindRequired("HeroList").GetComponentInChildren<Screens::HeroView>();
    const int id = entry->Data()->Id();
    Engine::GameObject& notify = entry->GetGameObject().FindRequired("Notify");
    const Meta::CharacterLevelMeta& need = Meta::CharacterLevelRepository::Get(2);
    // The gold is emptied first, so enough gemstones alone can be shown not to raise the mark.
    UserDB::Currency().AddGold(-UserDB::Currency().GetGold());
    UserDB::Hero().AddGemstone(id, need.NeedGemstone);
    EXPECT_EQ(entry->GetGameObject().FindRequired("NeedItem/TextCount").GetComponent<Engine::UI::Text>()->GetText(),
        std::to_string(need.NeedGemstone) + " / " + std::to_string(need.NeedGemstone));
    EXPECT_FALSE(notify.IsActiveSelf()) << "no gold yet";
    // Exactly the needed gold is enough, so the comparison behind the mark includes equality.
    UserDB::Currency().AddGold(need.NeedGold);
    EXPECT_TRUE(notify.IsActiveSelf());
}

TEST_F(HeroScreen, DeckChangePutsTheHeroInTheChosenSlotAndSlotsFollowEveryChange)
{
    // Done before opening, so the unlocked hero is pending and the screen selects it by itself.
    ReachBattleLevel(2);
    Open();
    const int newcomer = FirstHeroOfTier(2);
    ASSERT_EQ(Detail().Hero()->Id(), newcomer);
    Screens::DeckSlots& slots = *List().GetSelectedList();
    Engine::GameObject& change = DetailPart("ButtonDeckChange");
    // The same slot objects are read through the whole test, so a deck change has to redraw the
    // slots in place and not build new ones.
    const std::vector<Screens::DeckSelected*> shown = slots.Slots();
    ASSERT_EQ(shown.size(), UserDB::Battle().GetDeck().size());

    // Remembered before the swap, because the last part puts this hero back in another slot. A
    // deck A B C becomes A B N, and then C B N.
    const int removed = UserDB::Battle().GetDeck()[2];
    // The first press only enters change mode and offers a button on every slot; the deck changes
    // when one of those is pressed.
    Press(change);
    for (Screens::DeckSelected* slot : shown) {
        EXPECT_TRUE(slot->GetGameObject().FindRequired("ButtonChange").IsActiveSelf());
    }
    Press(shown[2]->GetGameObject().FindRequired("ButtonChange"));
    EXPECT_EQ(UserDB::Battle().GetDeck()[2], newcomer);
    EXPECT_EQ(shown[2]->Hero()->Id(), newcomer);
    // Choosing a slot ends change mode and takes the buttons away from the other slots too.
    EXPECT_FALSE(slots.IsChangeMode());
    EXPECT_FALSE(shown[0]->GetGameObject().FindRequired("ButtonChange").IsActiveSelf());
    EXPECT_EQ(Plays(UI::EffectSound::ChangeDeck), 1);

    // In the deck now: the button refuses with the reason.
    Press(change);
    EXPECT_EQ(LastError(), Meta::StringRepository::Get(6001));
    EXPECT_FALSE(slots.IsChangeMode());

    // A change from elsewhere while the screen is open: only the changed slot follows.
    UserDB::Battle().ChangeDeck(0, removed);
    EXPECT_EQ(shown[0]->Hero()->Id(), removed);
    EXPECT_EQ(shown[2]->Hero()->Id(), newcomer);
    // The sound follows the deck change itself, since no button was pressed for this one. The
    // count of 2 also shows that the refused press before it played nothing.
    EXPECT_EQ(Plays(UI::EffectSound::ChangeDeck), 2);
}

TEST_F(HeroScreen, TheDetailPagesFlipBetweenStatsAndSkill)
{
    Open();
    EXPECT_TRUE(DetailPart("Stats").IsActiveSelf());
    EXPECT_FALSE(DetailPart("TextSkill").IsActiveSelf());
    // The two arrows exclude each other: the stats page offers only the next button and the skill
    // page only the previous one.
    EXPECT_FALSE(DetailPart("ButtonPrev").IsActiveSelf());
    Press(DetailPart("ButtonNext"));
    EXPECT_FALSE(Detail().IsShowStat());
    EXPECT_TRUE(DetailPart("TextSkill").IsActiveSelf());
    EXPECT_EQ(DetailText("TextSkill"), Meta::CharacterRepository::Get(Detail().Hero()->Id()).GetDescription());
    EXPECT_TRUE(DetailPart("ButtonPrev").IsActiveSelf());
    EXPECT_FALSE(DetailPart("ButtonNext").IsActiveSelf());
    Press(DetailPart("ButtonPrev"));
    EXPECT_TRUE(DetailPart("Stats").IsActiveSelf());
}

} // namespace
