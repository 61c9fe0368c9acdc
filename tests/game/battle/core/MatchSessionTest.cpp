/*
 * Checks how a match starts and ends: who wins on hit points, that the game over runs once however
 * it is reached, and what it does to heroes, Kings and later spawns. Match puts a battle harness
 * into a test game and steps it until the match has begun. The tests then strike a King or call
 * GameOver() themselves, and read the outcome from the harness log, the counted popups and the
 * character registry. Time passes only when a test steps the harness.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/harness/BattleHarness.h"
#include "game/battle/units/Character.h"
#include "game/battle/units/CharacterHolder.h"
#include "game/battle/units/King.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace {

using Game::Battle::BattleHarness;
using Game::Battle::BattleManager;
using Game::Battle::CharacterHolder;
using Game::Battle::DamageType;
using Game::Battle::HarnessSetup;
using Game::Battle::HarnessSummon;

// Takes the place of the match's popups and notes what was opened. Results keeps one entry per
// call, so comparing it with a list of one checks both the outcome and that it was announced a
// single time.
class CountingPopups final : public Game::Battle::IBattlePopups {
public:
    void OpenMatching() override { ++Matching; }
    void OpenFeverMode() override { ++Fever; }
    void OpenResult(bool isWin) override { Results.push_back(isWin); }
    void StartSpellButton(Engine::GameObject*) override { }

    int Matching = 0;
    int Fever = 0;
    std::vector<bool> Results;
};

// A started match on the harness lane; nothing runs until the test steps it.
class Match {
public:
    explicit Match(HarnessSetup setup = {})
        : _game(Testing::SeededOptions(setup.Seed))
        , Harness(std::move(setup), _game.World())
    {
        // The popups are put in before the first step, so the one opened at the start of the match
        // is counted too.
        Harness.Manager().Flow.Popups = &Popups;
        Harness.Step();
        Harness.Step();
    }

    CharacterHolder& Holder() { return CharacterHolder::Instance(Harness.GetWorld()); }
    // The pointer is not checked, so the side's King must be registered, as it is after the
    // constructor's two steps.
    Game::Battle::King& King(bool isMine) { return *Holder().GetKing(isMine); }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            Harness.Step();
        }
    }

private:
    // Has to stay above Harness. Members are built in the order they are declared, so the seed is
    // read from the setup before the setup is moved into the harness, and the world exists by the
    // time the harness needs it.
    Testing::TestGame _game;

public:
    BattleHarness Harness;
    CountingPopups Popups;
};

struct TieCase {
    const char* Name;
    int YourKingId;
    float MyDamage;
    float YourDamage;
    bool Expected;
};

class AmIWin : public testing::TestWithParam<TieCase> { };

// King 1 has 4500 hit points, King 2 4900.
TEST_P(AmIWin, PlayerWinsTiesAndMoreHitPoints)
{
    HarnessSetup setup;
    setup.YourKingId = GetParam().YourKingId;
    Match match(setup);
    // A damage of 0 means no blow at all, so the untouched cases really test a King that was never
    // attacked.
    if (GetParam().MyDamage > 0) {
        match.King(true).Attacked(GetParam().MyDamage, DamageType::Normal);
    }
    if (GetParam().YourDamage > 0) {
        match.King(false).Attacked(GetParam().YourDamage, DamageType::Normal);
    }
    EXPECT_EQ(match.Holder().AmIWin(), GetParam().Expected);
}

// A tie goes to the player. King 2 with 400 damage stands at 4900 - 400 = 4500, level with an
// unhurt King 1, so the player wins; with 399 it keeps 4501 and the player loses. With equal
// Kings, 251 against 250 damage leaves 4249 to 4250, which is also a loss.
INSTANTIATE_TEST_SUITE_P(Session, AmIWin,
    testing::Values(TieCase { "UntouchedEqualKings", 1, 0, 0, true }, TieCase { "EqualDamage", 1, 250, 250, true },
        TieCase { "PlayerHurtMore", 1, 251, 250, false }, TieCase { "OpponentHurtMore", 1, 10, 11, true },
        TieCase { "StrongerOpponentKing", 2, 0, 0, false }, TieCase { "StrongerKingBroughtLevel", 2, 0, 400, true },
        TieCase { "StrongerKingOneBelow", 2, 0, 399, false }),
    [](const auto& info) { return std::string(info.param.Name); });

class BothKingsFall : public testing::TestWithParam<bool> { };

TEST_P(BothKingsFall, GameOverRunsOnceForTheFirstToFall)
{
    const bool playerFirst = GetParam();
    Match match;
    // The blow is far above any King's hit points, so it kills at once. Both Kings fall with no
    // step between them, and the order of the two calls alone decides the match.
    match.King(playerFirst).Attacked(1e6F, DamageType::Normal);
    match.King(!playerFirst).Attacked(1e6F, DamageType::Normal);
    match.Frames(5);
    EXPECT_EQ(match.Harness.Log().Count("gameover"), 1);
    // The single entry is false when the player's King fell first and true when the opponent's
    // did.
    EXPECT_EQ(match.Popups.Results, std::vector<bool> { !playerFirst });
    EXPECT_TRUE(BattleManager::IsGameOver(match.Harness.GetWorld()));
}

INSTANTIATE_TEST_SUITE_P(Session, BothKingsFall, testing::Bool(),
    [](const auto& info) { return std::string(info.param ? "PlayerKingFirst" : "OpponentKingFirst"); });

TEST(MatchSession, AKingFallingAfterItsManagerIsGoneEndsNothing)
{
    Match match;
    Engine::World& world = match.Harness.GetWorld();
    world.Destroy(match.Harness.Manager().GetGameObject());
    // The destroyed manager is gone only after a step, which the check below makes sure of before
    // the King is struck.
    match.Frames(1);
    ASSERT_EQ(BattleManager::Instance(world), nullptr);
    match.King(true).Attacked(1e6F, DamageType::Normal);
    match.Frames(2);
    EXPECT_EQ(match.Harness.Log().Count("gameover"), 0);
    EXPECT_TRUE(match.Popups.Results.empty());
    // With no manager left, the question still has an answer, and it is no.
    EXPECT_FALSE(BattleManager::IsGameOver(world));
}

TEST(MatchSession, SpawnAfterGameOverCreatesNothingAndKeepsTheCounter)
{
    Match match;
    BattleManager& manager = match.Harness.Manager();
    // The first spawn shows that spawning works and brings the counter to 1. Without it, the
    // unchanged counter after the game over would prove little.
    manager.SpawnCharacter(1, 1);
    EXPECT_EQ(manager.GetIdCounter(), 1);
    EXPECT_EQ(match.Holder().GetCount(true), 1);
    manager.GameOver(false, false);
    manager.SpawnCharacter(1, 1);
    manager.SpawnCharacter(2, 3);
    // Two more spawns were asked for, yet the counter is still 1, so a refused spawn uses up no
    // identifier.
    EXPECT_EQ(manager.GetIdCounter(), 1);
    EXPECT_EQ(match.Harness.Log().Count("spawn"), 1);
}

TEST(MatchSession, ClockWinEndsEveryOpponentAndCelebratesThePlayer)
{
    HarnessSetup setup;
    setup.Summons = { HarnessSummon { 0, true, 1, 1, 1 }, HarnessSummon { 0, true, 3, 1, 1 },
        HarnessSummon { 0, false, 2, 1, 1 }, HarnessSummon { 0, false, 4, 1, 1 } };
    Match match(setup);
    match.Frames(30);
    // Both sides need their two heroes on the lane, or the counts of three further down could not
    // come out.
    ASSERT_EQ(match.Holder().GetCount(true), 2);
    ASSERT_EQ(match.Holder().GetCount(false), 2);
    match.Harness.Manager().GameOver(true, true);
    // The second call claims the opposite result and must be ignored: one game over in the log,
    // and one result, a win.
    match.Harness.Manager().GameOver(false, true);

    const auto& log = match.Harness.Log();
    EXPECT_EQ(log.Count("gameover"), 1);
    EXPECT_EQ(log.Count("victory"), 3); // two heroes and the King
    EXPECT_EQ(log.Count("die"), 3); // two heroes and the King
    // The flag names the side whose enemies are visited, so true goes through the opponent's
    // heroes.
    match.Holder().ForEachEnemiesDo(true, [](Game::Battle::Character& hero) { EXPECT_TRUE(hero.IsDie()); });
    EXPECT_EQ(match.King(false).GetStatus(), Game::Battle::KingStatus::Dead);
    // The winner's King reads Dead as well, so this status does not tell which side lost.
    EXPECT_EQ(match.King(true).GetStatus(), Game::Battle::KingStatus::Dead);
    EXPECT_EQ(match.Popups.Results, std::vector<bool> { true });
}

TEST(MatchSession, KingDeathLeavesTheLosersHeroesAsTheyAre)
{
    HarnessSetup setup;
    setup.Summons = { HarnessSummon { 0, true, 3, 1, 1 }, HarnessSummon { 0, false, 3, 1, 1 } };
    Match match(setup);
    match.Frames(10);
    // No step follows the blow: game over, poses and result must all have come about within this
    // call. IsDie() is also true for the opponent's hero in its victory pose, so it does not mean
    // defeat here.
    match.King(true).Attacked(1e6F, DamageType::Normal);
    // The opponent's hero takes its victory pose; the player's hero is left standing.
    match.Holder().ForEachEnemiesDo(true, [](Game::Battle::Character& hero) { EXPECT_TRUE(hero.IsDie()); });
    match.Holder().ForEachEnemiesDo(false, [](Game::Battle::Character& hero) { EXPECT_FALSE(hero.IsDie()); });
    // The opponent's one hero and its King.
    EXPECT_EQ(match.Harness.Log().Count("victory"), 2);
    EXPECT_EQ(match.Popups.Results, std::vector<bool> { false });
}

TEST(MatchSession, StartResetsTheFlagsAndOpensTheMatchingPopupOnce)
{
    Match match;
    // The constructor has already stepped twice, and the popup may have opened on only one of
    // those steps.
    EXPECT_EQ(match.Popups.Matching, 1);
    EXPECT_FALSE(BattleManager::IsGameOver(match.Harness.GetWorld()));
    EXPECT_FALSE(BattleManager::IsFeverMode(match.Harness.GetWorld()));
    // Flag and popup are both checked without a step in between, so both must change within the
    // call.
    match.Harness.Manager().SetFeverMode();
    EXPECT_TRUE(BattleManager::IsFeverMode(match.Harness.GetWorld()));
    EXPECT_EQ(match.Popups.Fever, 1);
}

TEST(MatchSession, RegistryIdentifiersAreUniquePerSideOnly)
{
    HarnessSetup setup;
    setup.Summons = { HarnessSummon { 0, true, 1, 1, 1 }, HarnessSummon { 0, false, 1, 1, 1 } };
    Match match(setup);
    match.Frames(2);
    // Each side has a hero with the identifier 0, so an identifier finds the right hero only
    // together with its side.
    ASSERT_NE(match.Holder().Find(true, 0), nullptr);
    ASSERT_NE(match.Holder().Find(false, 0), nullptr);
    EXPECT_NE(match.Holder().Find(true, 0), match.Holder().Find(false, 0));
    EXPECT_EQ(match.Holder().GetFirstMine(), match.Holder().Find(true, 0));
}

} // namespace
