/*
 * Tests the lobby scene behind the menus: the deck's heroes, the king who can be tapped and the
 * dot on the trait button. The fixture enters as a player done with the tutorial and closes the
 * popups, because an open popup blocks taps on the scene. The tests then change the save and read
 * the scene straight afterwards, so they also check that it follows the deck and the player's
 * level without being shown again.
 */
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/meta/CharacterRepository.h"
#include "game/meta/TraitRepository.h"
#include "game/save/SaveRepository.h"
#include "game/save/UserDB.h"
#include "game/screens/lobby/HeroInMainParent.h"
#include "game/screens/lobby/LobbyCharacter.h"
#include "game/screens/lobby/LobbyTouch.h"
#include "game/screens/lobby/TraitMenuNotify.h"
#include "game/ui/pools/ObjectPool.h"
#include "support/TestGame.h"
#include "tests/game/screens/lobby/LobbyDriver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Screens::HeroInMainParent;

// The lobby scene behind the menus, once the intro has been tapped.
class LobbyScene : public testing::Test {
protected:
    LobbyScene()
    {
        Save::SaveRepository::Instance().SetGuestData();
        Save::UserDB::Record().TutorialDone();
        lobby.Enter();
        lobby.TapIntro();
        // The first entry's daily reward.
        lobby.Pool().CloseAllPopups();
        game.Frames(1);
    }

    HeroInMainParent& Heroes() { return *HeroInMainParent::Instance(game.World()); }
    // The ids standing at the five slots, each where its slot is.
    std::vector<int> Standing()
    {
        // An empty slot adds 0, so the result keeps one entry per slot and can be compared with
        // the deck directly. The positions are local to the walking group, so they hold even
        // before the walk-in has ended.
        std::vector<int> ids;
        for (int slot = 0; slot < HeroInMainParent::SlotCount; ++slot) {
            Screens::LobbyCharacter* hero = Heroes().At(slot);
            if (hero == nullptr) {
                ids.push_back(0);
                continue;
            }
            EXPECT_EQ(hero->GetGameObject().GetTransform().GetLocalPosition(), Heroes().SlotPosition(slot)) << slot;
            EXPECT_TRUE(hero->GetGameObject().IsActiveSelf());
            ids.push_back(Heroes().IdAt(slot));
        }
        return ids;
    }

    Testing::TestGame game;
    Testing::LobbyDriver lobby { game };
};

TEST_F(LobbyScene, TheDeckWalksInOnceAndThenStandsAtItsSlots)
{
    Engine::Transform& group = Heroes().GetGameObject().GetTransform();
    EXPECT_LT(group.GetLocalPosition().x, 0.0f) << "still walking in";
    EXPECT_TRUE(Heroes().At(0)->IsRunning());
    // The walk began during the fixture's setup, so running its full length from here is more than
    // enough to finish it.
    game.RunFor(HeroInMainParent::WalkInSeconds);
    EXPECT_EQ(group.GetLocalPosition().x, 0.0f);
    EXPECT_EQ(Standing(), Save::UserDB::Battle().GetDeck());
    for (int slot = 0; slot < HeroInMainParent::SlotCount; ++slot) {
        EXPECT_FALSE(Heroes().At(slot)->IsRunning()) << slot;
    }
    // A second Set must not send the group back to its start on the left.
    Heroes().Set();
    EXPECT_EQ(group.GetLocalPosition().x, 0.0f) << "once per run";
}

TEST_F(LobbyScene, TheLobbyAlwaysShowsExactlyTheDeck)
{
    game.RunFor(HeroInMainParent::WalkInSeconds);
    std::vector<int> deck = Save::UserDB::Battle().GetDeck();
    const std::vector<int> all = Meta::CharacterRepository::GetIds();
    // Picks the first hero who is not in the deck. The search needs at least one such hero,
    // because its result is dereferenced without a check.
    const int outsider = *std::find_if(
        all.begin(), all.end(), [&](int id) { return std::find(deck.begin(), deck.end(), id) == deck.end(); });
    Save::UserDB::Battle().ChangeDeck(2, outsider);
    deck[2] = outsider;
    EXPECT_EQ(Standing(), deck) << "a new hero stands at its slot";
    // Two slots swapped: both heroes move to their new places.
    Save::UserDB::Battle().Get().SetDeck({ deck[4], deck[1], deck[2], deck[3], deck[0] });
    EXPECT_EQ(Standing(), (std::vector<int> { deck[4], deck[1], deck[2], deck[3], deck[0] }));
    UI::ObjectPool& pool = *UI::ObjectPool::Instance(game.World());
    // Only the hero replaced in slot 2 went back to the pool. A count above 1 would mean that the
    // swap had also left a character behind there.
    EXPECT_EQ(pool.PooledCount(pool.LobbyCharacters()), 1U) << "the pool holds only the hero who left";
}

TEST_F(LobbyScene, ATapOnTheKingMakesTheDeckSaluteButNotWhileAPopupIsOpen)
{
    game.RunFor(HeroInMainParent::WalkInSeconds);
    auto* touch = lobby.View().GetComponentInChildren<Screens::LobbyTouch>();
    Engine::GameObject& king = lobby.View().FindRequired("LobbyScene/King");
    // The tap lands one unit above the king's own position.
    const Engine::Vec2 onKing = king.GetTransform().GetPosition() + Engine::Vec2 { 0.0f, 1.0f };
    lobby.Press("TopBar/ButtonSetting");
    EXPECT_FALSE(touch->TapAt(onKing)) << "a popup is open";
    lobby.CloseTop();
    EXPECT_TRUE(touch->TapAt(onKing));
    // The tap only asks for the salute, and the animator needs a frame before its state can be
    // read.
    game.Frames(1);
    EXPECT_TRUE(Heroes().At(0)->GetGameObject().GetComponentInChildren<Engine::Animator>()->IsInState("Salute"));
    EXPECT_FALSE(touch->TapAt({ 0.0f, 5.0f })) << "the sky";
}

TEST_F(LobbyScene, TheTraitDotWaitsForTheLevelThatOpensTheTree)
{
    auto* dot
        = lobby.Home().GetGameObject().FindRequired("BottomBar/ButtonTrait").GetComponent<Screens::TraitMenuNotify>();
    // The expected value is worked out from the save and the trait table, so the check holds
    // whatever points and level a new guest starts with.
    EXPECT_EQ(dot->IsDotShown(),
        Save::UserDB::TraitPoint().GetTraitPoint() > 0
            && Save::UserDB::Level().GetLevel() >= Meta::TraitRepository::Get(1).StartLevel);
    // The amount is large enough to pass the tree's start level and to earn points on the way. The
    // dot must appear without a frame in between.
    Save::UserDB::Level().AddExp(1000000);
    EXPECT_TRUE(dot->IsDotShown()) << "levels bring trait points and open the tree";
}

} // namespace
