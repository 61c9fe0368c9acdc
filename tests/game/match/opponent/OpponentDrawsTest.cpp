#include "game/battle/core/BattleManager.h"
#include "game/match/MatchRig.h"
#include "game/match/opponent/AIManager.h"
#include "game/meta/AIMeta.h"
#include "game/meta/AIRepository.h"
#include "game/save/UserDB.h"

#include <gtest/gtest.h>

namespace {

using Game::Battle::HarnessSetup;
using Game::Match::AIManager;
using Testing::MatchRig;

AIManager& Opponent(MatchRig& rig)
{
    auto* ai = dynamic_cast<AIManager*>(rig.Harness().Manager().GetAIManager());
    EXPECT_NE(ai, nullptr);
    return *ai;
}

// The opponent's ready draws five levels, then five heroes by position in its row's
// list; a set-up can fix them, for a rig that draws from the game or from its own
// script. Past the set-up's answers the game's draws go on (the opponent plays).
TEST(OpponentDraws, TheSetUpFixesTheFirstDrawsAndTheRestFollowTheRig)
{
    for (const bool scriptedRig : { false, true }) {
        SCOPED_TRACE(scriptedRig ? "scripted rig" : "the game's generator after the script");
        HarnessSetup setup;
        setup.Seed = 3;
        setup.TimeLimit = 40;
        std::vector<int> selectables;
        int level = 0;
        {
            MatchRig probe(setup);
            const Meta::AIMeta& row = Meta::AIRepository::Get(Save::UserDB::Battle().GetAI());
            selectables = row.Selectables;
            level = row.MaxCharacterLevel;
        }
        ASSERT_GE(selectables.size(), AIManager::DeckSize);
        // Levels, then always the last hero still in the list: the list read backwards.
        setup.OpponentDraws.Ints = { level, level, level, level, level };
        for (std::size_t slot = 0; slot < AIManager::DeckSize; ++slot) {
            setup.OpponentDraws.Ints.push_back(static_cast<int>(selectables.size() - 1 - slot));
        }

        MatchRig rig(setup, scriptedRig);
        rig.RunUntil(setup.TimeLimit);
        const AIManager& ai = Opponent(rig);
        for (std::size_t slot = 0; slot < AIManager::DeckSize; ++slot) {
            EXPECT_EQ(ai.CharacterLevels()[slot], level);
            EXPECT_EQ(ai.Decks()[slot], selectables[selectables.size() - 1 - slot]);
        }
        EXPECT_TRUE(rig.OpponentDraws().Ints.empty()) << "every scripted answer was taken";
        if (!scriptedRig) {
            EXPECT_GT(rig.Harness().Log().Count("play"), 0) << "past the script the opponent draws from the game";
        }
    }
}

} // namespace
