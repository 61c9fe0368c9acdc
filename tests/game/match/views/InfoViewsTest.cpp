/*
 * Sets up a match on the battle harness, lets it run briefly and compares the info panel with the
 * data behind it. The opponent's name, score and deck are checked against the AI manager's bot and
 * decks, the player's deck against the save.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/harness/BattleHud.h"
#include "game/match/MatchRig.h"
#include "game/match/opponent/AIManager.h"
#include "game/match/views/BattleInfoDeckView.h"
#include "game/match/views/BattleInfoView.h"
#include "game/match/views/PlayerInfoView.h"
#include "game/meta/BotMeta.h"
#include "game/meta/NumberText.h"
#include "game/save/UserDB.h"

#include <gtest/gtest.h>

namespace {

TEST(BattleInfo, BothSidesShowTheirHeroesAndTheOpponentItsBot)
{
    Testing::MatchRig rig(Game::Battle::HarnessSetup {});
    rig.RunUntil(0.2);
    Engine::GameObject& info = rig.Harness().Hud()->Canvas->FindRequired("BattleInfo");
    // The AI manager sits on the same object as the battle manager, so it is fetched as a
    // component there.
    const auto& ai = *rig.Harness().Manager().GetGameObject().GetComponent<Game::Match::AIManager>();
    ASSERT_NE(ai.Bot(), nullptr);

    Engine::GameObject& yours = info.FindRequired("YourPlayer");
    EXPECT_TRUE(yours.GetComponent<Game::Match::PlayerInfoView>()->IsShown());
    EXPECT_EQ(yours.FindRequired("TextName").GetComponent<Engine::UI::Text>()->GetText(), ai.Bot()->BotName);
    EXPECT_EQ(yours.FindRequired("TextScore").GetComponent<Engine::UI::Text>()->GetText(),
        Meta::FormatThousands(ai.Bot()->Score));

    const auto theirs = info.FindRequired("YourDeck").GetComponentsInChildren<Game::Match::BattleInfoDeckView>(true);
    // Fatal on purpose: the loop indexes the AI's deck by view number, so a wrong number of views
    // must stop the test first.
    ASSERT_EQ(theirs.size(), 5u);
    for (std::size_t i = 0; i < theirs.size(); ++i) {
        EXPECT_EQ(theirs[i]->Id(), ai.Decks()[i]);
    }
    const auto mine = info.FindRequired("MyDeck").GetComponentsInChildren<Game::Match::BattleInfoDeckView>(true);
    const std::vector<int>& deck = Save::UserDB::Battle().GetDeck();
    // The player's side has no fixed count; the saved deck decides how many views there must be.
    ASSERT_EQ(mine.size(), deck.size());
    for (std::size_t i = 0; i < mine.size(); ++i) {
        EXPECT_EQ(mine[i]->Id(), deck[i]);
    }
}

} // namespace
