/*
 * Plays the trait popup as a guest would: read it, level a trait, be refused, and buy a reset.
 * Open must come first, because the helpers that find the description and the trait buttons go
 * through the popup it stores. State is changed either by button presses or directly in the user
 * data, and the checks then compare the labels with the user data and the text tables. References
 * to buttons are kept across these changes, so the popup has to update in place. The last test
 * counts particle bursts under the interface canvas.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/presentation/ParticleSpawner.h"
#include "game/meta/AccountLevelRepository.h"
#include "game/meta/BaseRepository.h"
#include "game/meta/StringRepository.h"
#include "game/meta/TraitMeta.h"
#include "game/meta/TraitRepository.h"
#include "game/save/SaveRepository.h"
#include "game/save/TraitPointData.h"
#include "game/save/UserDB.h"
#include "game/screens/trait/TraitButton.h"
#include "game/screens/trait/TraitDescriptionView.h"
#include "game/screens/trait/TraitList.h"
#include "game/screens/trait/TraitView.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/MessagePopup.h"
#include "game/ui/popups/PopupPool.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Save::UserDB;

class TraitScreen : public testing::Test {
protected:
    TraitScreen()
    {
        Save::SaveRepository::Instance().SetGuestData();
        _game->Instantiate("ViewMaker");
    }

    // Stores the popup for Description and ButtonOf, which use the pointer without a check.
    Engine::GameObject& Open()
    {
        _popup = UI::PopupPool::Instance(_game.World()).GetPopup(UI::PopupType::Trait);
        _popup->SetOn(true);
        return _popup->GetGameObject();
    }
    std::string TextOf(Engine::GameObject& root, std::string_view path)
    {
        return root.FindRequired(path).GetComponent<Engine::UI::Text>()->GetText();
    }
    Screens::TraitDescriptionView& Description()
    {
        return *_popup->GetGameObject()
                    .FindRequired("TraitDescriptionView")
                    .GetComponent<Screens::TraitDescriptionView>();
    }
    // Searches the whole popup, whichever group the trait belongs to. A reference cannot stand for
    // "not found", so a missing button is recorded with its id and the exception ends the test.
    Screens::TraitButton& ButtonOf(int traitId)
    {
        for (auto* button : _popup->GetGameObject().GetComponentsInChildren<Screens::TraitButton>(true)) {
            if (button->TraitId() == traitId) {
                return *button;
            }
        }
        ADD_FAILURE() << "no button for trait " << traitId;
        throw std::runtime_error("no button");
    }
    void Press(Engine::GameObject& object) { object.GetComponent<Engine::UI::Button>()->OnClick.Raise(); }
    // Empty while the error popup is off. The popup is not closed between presses, so an old
    // message stays readable until another replaces it.
    std::string LastError()
    {
        auto* error = UI::PopupPool::Instance(_game.World()).GetPopup<UI::MessagePopup>(UI::PopupType::ErrorMessage);
        return error->IsOn() ? error->GetMessage() : std::string();
    }
    // Adds the experience for one level at a time: from level 1 to 3 it asks for the need of level
    // 2, then of level 3. At least 1 is added each round so a need of 0 cannot stall it, and the
    // guard ends the loop after 100 rounds.
    static void ReachAccountLevel(int level)
    {
        for (int guard = 0; UserDB::Level().GetLevel() < level && guard < 100; ++guard) {
            UserDB::Level().AddExp(
                std::max(1, Meta::AccountLevelRepository::GetNeedExp(UserDB::Level().GetLevel() + 1)));
        }
        // Also catches overshooting. A failed assertion here leaves only this helper, not the
        // calling test.
        ASSERT_EQ(UserDB::Level().GetLevel(), level);
    }

    Testing::TestGame _game;
    UI::BasePopup* _popup = nullptr;
};

TEST_F(TraitScreen, OpensWithTraitOneDescribedAndGroupsLockedAboveTheAccountLevel)
{
    Engine::GameObject& popup = Open();
    ASSERT_NE(Description().TraitPoint(), nullptr);
    EXPECT_EQ(Description().TraitPoint()->Id(), 1);
    EXPECT_TRUE(ButtonOf(1).GetGameObject().FindRequired("ImageActive").IsActiveSelf());
    EXPECT_EQ(TextOf(Description().GetGameObject(), "TextName"), Meta::TraitRepository::Get(1).GetName());
    EXPECT_EQ(
        TextOf(popup, "TextPoint"), Meta::StringRepository::GetWithFormat(403, UserDB::TraitPoint().GetTraitPoint()));
    // A fresh guest has account level 1, and the lock check below builds on it.
    EXPECT_EQ(TextOf(popup, "TextAccountLevel"), Meta::StringRepository::GetWithFormat(404, 1));

    const auto views = popup.FindRequired("TraitList").GetComponent<Screens::TraitList>()->Views();
    ASSERT_EQ(views.size(), Meta::TraitRepository::GetStartLevels().size());
    for (Screens::TraitView* view : views) {
        Engine::GameObject& locked = view->GetGameObject().FindRequired("Locked");
        // At account level 1 a group is locked exactly when it asks for more than 1. Its level
        // text is compared in both cases, even when the lock is hidden.
        EXPECT_EQ(locked.IsActiveSelf(), view->Level() > 1) << view->Level();
        EXPECT_EQ(TextOf(locked, "TextLevel"), Meta::StringRepository::GetWithFormat(401, view->Level()));
    }
    // Not yet open: grey, no level text, and the description says it is locked.
    EXPECT_FLOAT_EQ(
        ButtonOf(1).GetGameObject().FindRequired("Icon").GetComponent<Engine::UI::Image>()->GreyScale, 1.0f);
    EXPECT_EQ(TextOf(ButtonOf(1).GetGameObject(), "TextLevel"), "");
    EXPECT_EQ(TextOf(Description().GetGameObject(), "Level/TextLevel"), Meta::StringRepository::Get(221));
}

TEST_F(TraitScreen, LevellingRedrawsTheButtonTheDescriptionThePointsAndShowsTheReset)
{
    Engine::GameObject& popup = Open();
    // Held for the whole test, so the later check on it shows that the open popup reveals the
    // button without being reopened.
    Engine::GameObject& reset = popup.FindRequired("ButtonReset");
    EXPECT_FALSE(reset.IsActiveSelf()) << "nothing to refund";
    // There is one level-up button, and it acts on the trait being described: the same reference
    // levels trait 1 and is later pressed for trait 2.
    Engine::GameObject& levelUp = Description().GetGameObject().FindRequired("ButtonLevelUp");

    // The group is still closed: the screen refuses although a point is there.
    Press(levelUp);
    EXPECT_EQ(LastError(), Meta::StringRepository::GetWithFormat(401, Meta::TraitRepository::Get(1).StartLevel));
    EXPECT_EQ(UserDB::TraitPoint().GetLevel(1), 0);

    // The popup stays open while the account level rises, so the group's lock has to vanish in
    // response to the change.
    ReachAccountLevel(Meta::TraitRepository::Get(1).StartLevel);
    EXPECT_FALSE(popup.FindRequired("TraitList")
                     .GetComponentInChildren<Screens::TraitView>()
                     ->GetGameObject()
                     .FindRequired("Locked")
                     .IsActiveSelf());
    // Read after the account level has risen, since that may change the points, and before the
    // press that spends one.
    const int points = UserDB::TraitPoint().GetTraitPoint();
    Press(levelUp);
    EXPECT_EQ(UserDB::TraitPoint().GetLevel(1), 1);
    EXPECT_EQ(TextOf(popup, "TextPoint"), Meta::StringRepository::GetWithFormat(403, points - 1));
    EXPECT_EQ(TextOf(ButtonOf(1).GetGameObject(), "TextLevel"), Meta::StringRepository::Get(23) + " 1");
    EXPECT_FALSE(ButtonOf(1).GetGameObject().FindRequired("Locked").IsActiveSelf());
    EXPECT_EQ(TextOf(Description().GetGameObject(), "Level/TextLevel"), "1");
    EXPECT_EQ(
        TextOf(Description().GetGameObject(), "TextDescription"), Meta::TraitRepository::Get(1).GetDescription(1));
    EXPECT_TRUE(reset.IsActiveSelf());

    // Another trait of the same group is refused by the group rule.
    Press(ButtonOf(2).GetGameObject());
    // Pressing a trait's button only selects it: the description moves to trait 2 and the active
    // mark leaves trait 1.
    EXPECT_EQ(Description().TraitPoint()->Id(), 2);
    EXPECT_FALSE(ButtonOf(1).GetGameObject().FindRequired("ImageActive").IsActiveSelf());
    Press(levelUp);
    // The expected message follows the reason held in the user data: 0 stands for 6013 and any
    // other value for 6011. The refused press changed no level, so asking afterwards gives the
    // reason that applied to it.
    const int reason = UserDB::TraitPoint().Get(2).ReasonOfCannnotLevelUp();
    EXPECT_EQ(LastError(), Meta::StringRepository::Get(reason == 0 ? 6013 : 6011));
    EXPECT_EQ(UserDB::TraitPoint().GetLevel(2), 0);
}

TEST_F(TraitScreen, TheResetRefundsForGoldAndHidesItsButton)
{
    ReachAccountLevel(Meta::TraitRepository::Get(1).StartLevel);
    // Levelled directly in the user data before the popup opens, so the reset button must be right
    // from the first drawing.
    ASSERT_TRUE(UserDB::TraitPoint().LevelUp(1));
    Engine::GameObject& popup = Open();
    Engine::GameObject& reset = popup.FindRequired("ButtonReset");
    ASSERT_TRUE(reset.IsActiveSelf());
    const int price = Meta::BaseRepository::GetPointResetGold();

    // Sets the balance to one less than the price, whatever it was before.
    UserDB::Currency().AddGold(price - 1 - UserDB::Currency().GetGold());
    Press(reset);
    auto* resetPopup = UI::PopupPool::Instance(_game.World()).GetPopup(UI::PopupType::TraitReset);
    ASSERT_TRUE(resetPopup->IsOn());
    // Two objects share the name ButtonReset: the one in the trait popup only opens the
    // confirmation, and this one pays and refunds.
    Engine::GameObject& confirm = resetPopup->GetGameObject().FindRequired("ButtonReset");
    Press(confirm);
    // The price is appended to the text, not formatted into it, and the refusal leaves the trait's
    // level alone.
    EXPECT_EQ(LastError(), Meta::StringRepository::Get(6007) + std::to_string(price));
    EXPECT_EQ(UserDB::TraitPoint().GetLevel(1), 1);

    // The balance now equals the price, so the reset goes through and ends at 0 gold.
    UserDB::Currency().AddGold(1);
    Press(confirm);
    EXPECT_EQ(UserDB::TraitPoint().GetLevel(1), 0);
    EXPECT_EQ(UserDB::Currency().GetGold(), 0);
    EXPECT_FALSE(resetPopup->IsOn());
    EXPECT_FALSE(reset.IsActiveSelf());
    EXPECT_EQ(TextOf(ButtonOf(1).GetGameObject(), "TextLevel"), Meta::StringRepository::Get(23) + " 0");
}

} // namespace

namespace {

TEST_F(TraitScreen, ALevelUpBurstsOverTheTraitsIconAndARefusalDoesNot)
{
    auto& particles = _game->CreateObject("Effects").AddComponent<Game::Battle::ParticleSpawner>();
    Open();
    Engine::GameObject& levelUp = Description().GetGameObject().FindRequired("ButtonLevelUp");
    // Counts afresh on each call by walking the canvas, and matches the end of the name so a
    // prefix does not matter.
    auto bursts = [&] {
        int shown = 0;
        for (auto* rect : _game->Find("ViewMaker/Canvas")->GetComponentsInChildren<Engine::UI::RectTransform>()) {
            shown += rect->GetGameObject().GetName().ends_with("TraitEnabledStart") ? 1 : 0;
        }
        return shown;
    };
    Press(levelUp);
    // Without a refusal here, a count of 0 bursts would prove nothing about refused presses.
    ASSERT_EQ(UserDB::TraitPoint().GetLevel(1), 0);
    EXPECT_EQ(bursts(), 0) << "a refused press plays nothing";

    ReachAccountLevel(Meta::TraitRepository::Get(1).StartLevel);
    Press(levelUp);
    ASSERT_EQ(UserDB::TraitPoint().GetLevel(1), 1);
    EXPECT_EQ(bursts(), 1);
    _game.RunFor(1.0);
    EXPECT_EQ(bursts(), 0) << "the burst ends by itself";
    // The finished burst is kept by the spawner as idle instead of being counted under the canvas.
    EXPECT_EQ(particles.IdleCount(Meta::ParticleType::TraitEnabledStart), 1u) << "and waits for the next one";
}

} // namespace
