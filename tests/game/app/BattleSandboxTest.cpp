/*
 * Runs the battle sandbox scene headless and checks who summons what, and in answer to which keys.
 * The fixture boots the scene and attaches a log that records spawns from both sides; tests then
 * run frames until cards are in the row, tap keys and compare the log with what the row showed
 * beforehand. Key presses are also observed through the battle's press event, which tells a card
 * press from a spell press. One test sends no input at all, to see the opponent act alone.
 */
#include "game/app/BattleSandbox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/app/Game.h"
#include "game/battle/deck/DeckSummonListView.h"
#include "game/battle/deck/SummonDeckView.h"
#include "game/battle/session/BattleEvents.h"
#include "game/battle/session/IBattleEvents.h"
#include "game/battle/session/PlayerPresses.h"
#include "game/save/UserDB.h"
#include "game/ui/access/AccessibilityOptions.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Keeps the spawns; every other event is of no interest here.
class SpawnLog final : public Game::Battle::IBattleEvents {
public:
    struct Spawn {
        bool isMine;
        int characterId;
        int star;
    };
    std::vector<Spawn> spawns;

    void Spawned(Game::Battle::UnitTag unit, int characterId, int star, int, float, float) override
    {
        spawns.push_back({ unit.IsMine, characterId, star });
    }
    void Hit(Game::Battle::UnitTag, Game::Battle::DamageType, float, float) override { }
    void Missed(Game::Battle::UnitTag) override { }
    void Healed(Game::Battle::UnitTag, float, float) override { }
    void SkillFired(Game::Battle::UnitTag, int) override { }
    void BuffChanged(Game::Battle::UnitTag, Meta::SkillType, int, bool, int) override { }
    void Frozen(Game::Battle::UnitTag, float) override { }
    void Died(Game::Battle::UnitTag, bool) override { }
    void KingInvincible(bool, bool) override { }
    void GameOver(bool, bool) override { }

    // Filters the log to the player's side, keeping the order of the spawns.
    std::vector<Spawn> Mine() const
    {
        std::vector<Spawn> mine;
        for (const Spawn& spawn : spawns) {
            if (spawn.isMine) {
                mine.push_back(spawn);
            }
        }
        return mine;
    }
};

class BattleSandbox : public ::testing::Test {
protected:
    BattleSandbox()
    {
        game.Game().Boot(App::BattleSandboxSceneIndex);
        // Attached before the first frames run, so that no spawn in them is missed.
        game.World().GetSystem<Game::Battle::BattleEvents>().Attach(&log);
        Frames(3); // the manager readies, then the match starts
    }
    ~BattleSandbox() override { game.World().GetSystem<Game::Battle::BattleEvents>().Attach(nullptr); }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            game.World().Frame(Engine::Clock::HeadlessFrame);
        }
    }

    // Holds `modifier` (if any), taps `key` for one frame, lets go of both.
    void Tap(char key, std::optional<Engine::Key> modifier = std::nullopt)
    {
        // The modifier goes down first so that it is already held when the key arrives. The key
        // stays down for one whole frame, and a second frame runs after the release so that two
        // taps in a row stay distinct.
        Engine::Input& input = game.World().GetInput();
        if (modifier) {
            input.PressKey(*modifier);
        }
        input.PressKey(Engine::CharKey(key));
        Frames(1);
        input.ReleaseKey(Engine::CharKey(key));
        if (modifier) {
            input.ReleaseKey(*modifier);
        }
        Frames(1);
    }

    // Declared before the game, so it is destroyed after it and the attached pointer stays valid
    // while the game shuts down.
    SpawnLog log;
    Testing::TestGame game;
};

TEST_F(BattleSandbox, NumberKeysTapTheSummonRowsSlots)
{
    Frames(60 * 10); // four cards have entered; some may have merged
    Engine::GameObject* battle = game.World().Find("Battle");
    ASSERT_NE(battle, nullptr);
    App::BattleSandbox* sandbox = battle->GetComponent<App::BattleSandbox>();
    ASSERT_NE(sandbox, nullptr);
    // A reference to the live row: its counts are read again after the tap.
    const Game::Battle::DeckSummonListView& row = *sandbox->Hud.Row;
    // Key 2 stands for index 1, so at least two stacks must be present.
    ASSERT_GE(row.StackCount(), 2);
    // Copied before the tap, because the slot may hold something else once its card is summoned.
    const int id = row.DeckAt(1)->Id();
    const int star = row.DeckAt(1)->Star();
    const int before = row.StackCount();

    Tap('2');
    Tap('9'); // beyond the row: nothing happens

    const auto mine = log.Mine();
    // Exactly one spawn also proves that key 9 summoned nothing.
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0].characterId, id);
    EXPECT_EQ(mine[0].star, star);
    EXPECT_LT(row.StackCount(), before);
}

// The keys come from the player's bindings: a remapped card key and spell key press
// what a tap would, and a card's old key presses nothing.
TEST_F(BattleSandbox, RemappedKeysPressTheirCardAndTheSpell)
{
    // Rebinding happens after the scene has booted, so the running battle has to pick up the new
    // keys.
    UI::AccessibilityOptions& options = UI::AccessibilityOptions::Of(game.World());
    // Action 1 is the card at index 1, the one that key 2 pressed before.
    ASSERT_EQ(UI::KeyBindings::Outcome::Bound, options.Rebind(1, Engine::CharKey('q')).outcome);
    ASSERT_EQ(
        UI::KeyBindings::Outcome::Bound, options.Rebind(UI::KeyBindings::SpellAction, Engine::CharKey('x')).outcome);
    // Filled through a reference captured by the listener, so it grows as keys are tapped and has
    // to be checked in step with them.
    std::vector<Game::Battle::PlayerPress> presses;
    game.World().GetSystem<Game::Battle::PlayerPresses>().Pressed.Add(
        [&presses](const Game::Battle::PlayerPress& press) { presses.push_back(press); });

    Frames(60 * 10);
    const Game::Battle::DeckSummonListView& row
        = *game.World().Find("Battle")->GetComponent<App::BattleSandbox>()->Hud.Row;
    ASSERT_GE(row.StackCount(), 2);
    // Read before any tap, to be compared with the spawn that follows.
    const int id = row.DeckAt(1)->Id();
    Tap('2');
    Tap(' ');
    EXPECT_TRUE(presses.empty()) << "the old keys are free now";
    Tap('q');
    ASSERT_EQ(1u, presses.size());
    EXPECT_EQ(Game::Battle::PressKind::Card, presses[0].Kind);
    // Slots count from 0, so the second card reports 1.
    EXPECT_EQ(1, presses[0].Slot);
    ASSERT_EQ(1u, log.Mine().size());
    EXPECT_EQ(id, log.Mine()[0].characterId);

    // The sandbox's guest has the poison spell; its button turns ready after its cool-down.
    Engine::UI::Button* spell = game.World().Find("Battle")->GetComponent<App::BattleSandbox>()->Hud.SpellButton;
    ASSERT_NE(nullptr, spell);
    // Waits in steps of 60 frames, at most 3600 in all, and stops as soon as the button is ready.
    // The assertion after the loop tells a ready button from a wait that ran out.
    for (int second = 0; second < 60 && !spell->IsInteractable(); ++second) {
        Frames(60);
    }
    ASSERT_TRUE(spell->IsInteractable());
    Tap('x');
    // The list still holds the card press, so the spell is the second entry.
    ASSERT_EQ(2u, presses.size());
    EXPECT_EQ(Game::Battle::PressKind::Spell, presses[1].Kind);
}

TEST_F(BattleSandbox, TheOpponentSummonsOnItsOwn)
{
    Frames(60 * 12);
    // The log holds both sides; together with the empty player list below, this means at least two
    // spawns were the opponent's.
    EXPECT_GE(log.spawns.size(), 2u);
    EXPECT_TRUE(log.Mine().empty()) << "the player's side waits for taps";
}

} // namespace
