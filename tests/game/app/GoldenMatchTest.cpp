// Whole matches of the scripted player against the opponent with fixed seeds, from the
// battle scene's start to the result applied and saved, logged and compared with the
// kept logs. Set VELTRANA_REGENERATE_GOLDEN=1 to write the logs afresh.

#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/app/ScriptedPlayer.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/session/BattleEvents.h"
#include "game/battle/session/IBattleEvents.h"
#include "game/match/MatchRecord.h"
#include "game/match/TimeView.h"
#include "game/save/BuyRepository.h"
#include "game/save/CurrencyRepository.h"
#include "game/save/RecordRepository.h"
#include "game/save/UserDB.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/PopupPool.h"
#include "game/values/Scene.h"
#include "support/TestGame.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

using Policy = App::ScriptedPlayer::Policy;

// One match to play and compare. Name serves both as the log's file name and as the test's name,
// so it must be unique, and renaming a row means renaming its kept log. The other fields decide
// how the match runs, so changing one calls for a new log.
struct GoldenMatch {
    const char* Name;
    std::uint64_t Seed;
    int AILevel;
    Policy Plays;
    bool GiveUpAndKeep; // at 30 s on the clock: pause, give up, keep playing
};

// The match as a log: summons, Kings falling, fever, the end, then what the result left
// in the player data.
class MatchLog final : public Game::Battle::IBattleEvents {
public:
    // Only a reference to the world is kept, so the log must not be used after the game that owns
    // the world is gone.
    explicit MatchLog(Engine::World& world)
        : _world(world)
    {
    }

    // The clock is right-aligned to three places: "fever" at 7 seconds becomes "  7 fever". Since
    // the time is part of the text, an event that merely moves to another second also fails the
    // comparison.
    void Line(const std::string& text) { _text += fmt::format("{:>3} {}\n", Clock(), text); }
    const std::string& Text() const { return _text; }

    // Kings are left out, and the position arguments are not logged, so a change in where a unit
    // appears shows only through its effects.
    void Spawned(Game::Battle::UnitTag unit, int characterId, int star, int level, float, float) override
    {
        if (unit.Identifier != Game::Battle::UnitTag::KingIdentifier) {
            Line(fmt::format(
                "spawn {} hero={} star={} level={}", unit.IsMine ? "mine" : "yours", characterId, star, level));
        }
    }
    // Only Kings are logged. The event also comes with isWin set, which is written as a victory
    // pose and not as a fall.
    void Died(Game::Battle::UnitTag unit, bool isWin) override
    {
        if (unit.Identifier == Game::Battle::UnitTag::KingIdentifier) {
            Line(fmt::format("king {} {}", unit.IsMine ? "mine" : "yours", isWin ? "victory pose" : "down"));
        }
    }
    void GameOver(bool isWin, bool isForceOver) override
    {
        Line(fmt::format("game over {} by {}", isWin ? "win" : "loss", isForceOver ? "time-out" : "king"));
    }
    void KingInvincible(bool isMine, bool on) override
    {
        Line(fmt::format("king invincible {} {}", isMine ? "mine" : "yours", on ? "on" : "off"));
    }
    // These events leave no line. A change in single hits, heals or buffs shows up only when it
    // shifts something that is logged, such as a later summon or the end.
    void Hit(Game::Battle::UnitTag, Game::Battle::DamageType, float, float) override { }
    void Missed(Game::Battle::UnitTag) override { }
    void Healed(Game::Battle::UnitTag, float, float) override { }
    void SkillFired(Game::Battle::UnitTag, int) override { }
    void BuffChanged(Game::Battle::UnitTag, Meta::SkillType, int, bool, int) override { }
    void Frozen(Game::Battle::UnitTag, float) override { }

private:
    // Gives 0 when there is no battle manager or its time view is of another type, so events
    // outside a running match can still be logged.
    int Clock()
    {
        auto* manager = Game::Battle::BattleManager::Instance(_world);
        auto* clock = manager == nullptr ? nullptr : dynamic_cast<Game::Match::TimeView*>(manager->Flow.TimeView);
        return clock == nullptr ? 0 : clock->TotalSeconds();
    }

    Engine::World& _world;
    std::string _text;
};

// Raises the button's click event directly, without pointer input. The path is searched from the
// popup's own object and must lead to an object with a Button, since each result is dereferenced
// at once.
void Press(UI::PopupPool& pool, UI::PopupType type, std::string_view path)
{
    pool.GetPopup(type)->GetGameObject().Find(path)->GetComponent<Engine::UI::Button>()->OnClick.Raise();
}

// Plays one match from start to lobby and returns its log. The order matters: guest data comes
// before the AI level that is stored in it, and the log is attached before Boot so that events
// raised while the scene starts are caught.
std::string Play(const GoldenMatch& golden)
{
    Testing::TestGame game(Testing::SeededOptions(golden.Seed));
    Engine::World& world = game.World();
    game.State().GetSaveRepository().SetGuestData();
    Save::UserDB::Battle().SetAI(golden.AILevel);
    MatchLog log(world);
    world.GetSystem<Game::Battle::BattleEvents>().Attach(&log);
    game.Game().Boot(Values::Scene::battleScene);
    world.CreateObject("ScriptedPlayer").AddComponent<App::ScriptedPlayer>().Plays = golden.Plays;

    auto& record = Game::Match::MatchRecord::Of(world);
    UI::PopupPool& pool = UI::PopupPool::Instance(world);
    bool feverLogged = false;
    bool gaveUp = false;
    // Until the scripted player has claimed the result and is back in the lobby.
    for (int frame = 0; frame < 60 * 400; ++frame) {
        // Runs at most 60 * 400 = 24000 frames. A match that is still not done by then leaves the
        // loop as well, and the test notices if its log has no "game over".
        game.Frames(1);
        // Fever is polled after each frame, and the flag keeps it to one line however long it
        // lasts.
        if (!feverLogged && Game::Battle::BattleManager::IsFeverMode(world)) {
            feverLogged = true;
            log.Line("fever");
        }
        auto* manager = Game::Battle::BattleManager::Instance(world);
        auto* clock = manager == nullptr ? nullptr : dynamic_cast<Game::Match::TimeView*>(manager->Flow.TimeView);
        // The clock stays at or above 30 on later frames, so gaveUp is what makes this happen
        // once.
        if (golden.GiveUpAndKeep && !gaveUp && clock != nullptr && clock->TotalSeconds() >= 30) {
            gaveUp = true;
            pool.Pop(false);
            Press(pool, UI::PopupType::Pause, "Buttons/ButtonGiveUp");
            // Logged between the two presses, so the log holds the score and AI level as giving up
            // leaves them, before the player chooses to keep playing.
            log.Line(fmt::format("gave up, kept playing: score {} ai {}", Save::UserDB::Level().GetScore(),
                Save::UserDB::Battle().GetAI()));
            Press(pool, UI::PopupType::GiveUp, "ButtonKeep");
            Press(pool, UI::PopupType::Pause, "Buttons/ButtonContinue");
        }
        // Both conditions are needed: a result that still waits to be claimed must not end the
        // loop, or the totals below would be read too early.
        if (record.HasResult() && world.GetScenes().GetActiveSceneIndex() == Values::Scene::mainScene) {
            break;
        }
    }
    // The log is destroyed before the game, being declared after it, so it is detached here to
    // leave no pointer to it during the game's teardown.
    world.GetSystem<Game::Battle::BattleEvents>().Attach(nullptr);
    // The cast drops the fraction, so 95.9 s is logged as 95 s.
    const auto played = std::chrono::duration_cast<std::chrono::seconds>(
        Save::UserDB::Record().GetAsTimeSpan(Save::RecordType::PlayTime));
    std::string text = log.Text();
    text += fmt::format("result: score {} ai {} gold {} piggy {} wins {} losses {} played {} s\n",
        Save::UserDB::Level().GetScore(), Save::UserDB::Battle().GetAI(), Save::UserDB::Currency().GetGold(),
        Save::UserDB::Buy().GetPiggyGold(), Save::UserDB::Record().GetAsInt(Save::RecordType::Win),
        Save::UserDB::Record().GetAsInt(Save::RecordType::Lose), played.count());
    return text;
}

// Only the exact value "1" counts; unset, empty, "0" or "true" all mean compare.
bool Regenerate()
{
    const char* flag = std::getenv("VELTRANA_REGENERATE_GOLDEN");
    return flag != nullptr && std::string(flag) == "1";
}

// Binary mode keeps line ends as they are on disk, so the comparison is byte for byte.
std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class GoldenMatches : public testing::TestWithParam<GoldenMatch> { };

TEST_P(GoldenMatches, PlayAsTheKeptLogSays)
{
    const GoldenMatch& golden = GetParam();
    const std::string log = Play(golden);
    ASSERT_NE(log.find("result:"), std::string::npos);
    // Checked before the log may be written, so a match that never ended cannot replace a kept
    // log.
    ASSERT_NE(log.find("game over"), std::string::npos) << log;
    // The logs lie beside this source file, for example golden/sensible_ai1.log, so the path known
    // at compile time must still exist when the test runs.
    const auto file = std::filesystem::path(__FILE__).parent_path() / "golden" / (std::string(golden.Name) + ".log");
    if (Regenerate()) {
        // The returned optional holds a value only on failure. A regenerating run stops after
        // writing and compares nothing.
        ASSERT_FALSE(Engine::WriteFileAtomically(file, log).has_value());
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(file)) << file << " is missing: run with VELTRANA_REGENERATE_GOLDEN=1";
    EXPECT_EQ(ReadAll(file), log);
}

// The last lambda names each test after its row. GoogleTest accepts only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(Scripted, GoldenMatches,
    testing::Values(GoldenMatch { "sensible_ai1", 11, 1, Policy::Sensible, false },
        GoldenMatch { "random_ai4", 12, 4, Policy::Random, false },
        GoldenMatch { "idle_ai2", 13, 2, Policy::Idle, false },
        GoldenMatch { "sensible_ai6_gave_up_and_kept", 14, 6, Policy::Sensible, true }),
    [](const testing::TestParamInfo<GoldenMatch>& info) { return std::string(info.param.Name); });

} // namespace
