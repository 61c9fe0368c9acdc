// Replays of whole matches: a match played through the road by the scripted player is
// recorded, and its replay, run in a game of its own, must give the same battle log,
// at any playback speed, and refuse a replay that the rules no longer reproduce.

#include "game/replay/Replay.h"

#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/app/ReplayPlayback.h"
#include "game/app/ReplayRun.h"
#include "game/app/ScriptedPlayer.h"
#include "game/battle/harness/BattleLog.h"
#include "game/battle/session/BattleEvents.h"
#include "game/replay/MatchStats.h"
#include "game/replay/ReplayFolder.h"
#include "game/replay/ReplayRecorder.h"
#include "game/replay/ReplayReport.h"
#include "game/save/BattleRepository.h"
#include "game/save/RecordRepository.h"
#include "game/save/TraitPointData.h"
#include "game/save/TraitPointRepository.h"
#include "game/save/UserDB.h"
#include "game/values/Scene.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

namespace {

using Game::Replay::Replay;
using Policy = App::ScriptedPlayer::Policy;

struct RecordedMatch {
    const char* Name;
    std::uint64_t Seed;
    int AILevel;
    Policy Plays;
    int SpellTrait; // the player's spell, 0 for none
    int GiveUpAt; // the match clock's second of a give-up, or -1
    bool Quit; // after the give-up
};

// A window's frames are not all alike: the match is played on a few lengths in turn.
constexpr std::array<Engine::Ticks, 4> FrameLengths { Engine::TicksPerSecond / 60, Engine::TicksPerSecond / 50,
    Engine::TicksPerSecond / 72, Engine::TicksPerSecond / 45 };

struct Played {
    std::vector<std::string> Logs; // one per recorded match, in order
    std::vector<Replay> Replays; // as read back from their files
};

Replay Load(const std::filesystem::path& file)
{
    const auto text = Engine::ReadFile(file);
    EXPECT_TRUE(text.has_value()) << file;
    return Replay::FromText(text.value_or(""));
}

// Plays `matches` matches from the lobby's play button with the scripted player, with a
// log of each cut where its recording ends, and reads their replays back.
Played PlayRecorded(const RecordedMatch& match, int matches)
{
    App::GameOptions options = Testing::SeededOptions(match.Seed);
    options.RecordReplays = true;
    Testing::TestGame game(std::move(options));
    Engine::World& world = game.World();
    game.State().GetSaveRepository().SetGuestData();
    // The tutorial's match is never kept: these players are past it.
    Save::UserDB::Record().TutorialDone();
    Save::UserDB::Battle().SetAI(match.AILevel);
    if (match.SpellTrait != 0) {
        Save::UserDB::TraitPoint().Get(match.SpellTrait).SetLevel(1);
    }
    Engine::GameObject& playerNode = world.CreateObject("ScriptedPlayer");
    world.DontDestroyOnLoad(playerNode);
    auto& player = playerNode.AddComponent<App::ScriptedPlayer>();
    player.Plays = match.Plays;
    player.GiveUpAtSecond = match.GiveUpAt;
    player.QuitAfterGiveUp = match.Quit;
    game.Game().Boot(Values::Scene::mainScene);

    auto& recorder = Game::Replay::ReplayRecorder::Of(world);
    auto& events = world.GetSystem<Game::Battle::BattleEvents>();
    Played played;
    std::unique_ptr<Game::Battle::BattleLog> log;
    for (std::size_t frame = 0; frame < 60 * 60 * 20 && static_cast<int>(played.Replays.size()) < matches; ++frame) {
        world.Frame(FrameLengths[frame % FrameLengths.size()]);
        if (recorder.IsRecording() && log == nullptr) {
            log = std::make_unique<Game::Battle::BattleLog>(world.GetClock());
            events.Attach(log.get());
        }
        if (!recorder.IsRecording() && log != nullptr) {
            events.Attach(nullptr);
            played.Logs.push_back(log->Text());
            log.reset();
            EXPECT_TRUE(recorder.LastWritten().has_value());
            played.Replays.push_back(Load(recorder.LastWritten().value_or("")));
        }
    }
    events.Attach(nullptr);
    return played;
}

// The battle log of `replay` run to its end (or as `drive` runs it), and the reason it
// stopped early if it did.
std::pair<std::string, std::string> Replayed(
    const Replay& replay, const std::function<void(App::ReplayRun&)>& drive = nullptr)
{
    App::ReplayRun run(
        replay, {}, [](const Engine::Clock& clock) { return std::make_unique<Game::Battle::BattleLog>(clock); });
    if (drive) {
        drive(run);
    } else {
        run.RunToEnd();
    }
    EXPECT_TRUE(run.IsDone());
    return { static_cast<Game::Battle::BattleLog*>(run.Log())->Text(), run.Mismatch() };
}

class ReplayOfMatch : public testing::TestWithParam<RecordedMatch> { };

TEST_P(ReplayOfMatch, GivesTheSameBattleLogAsTheMatch)
{
    const Played played = PlayRecorded(GetParam(), 1);
    ASSERT_EQ(played.Replays.size(), 1u);
    const Replay replay = played.Replays[0];
    const auto [log, mismatch] = Replayed(replay);
    EXPECT_EQ(mismatch, "");
    ASSERT_FALSE(played.Logs[0].empty());
    EXPECT_EQ(log, played.Logs[0]);
}

INSTANTIATE_TEST_SUITE_P(Scripted, ReplayOfMatch,
    testing::Values(RecordedMatch { "sensible_ai2", 21, 2, Policy::Sensible, 0, -1, false },
        RecordedMatch { "random_ai4_with_meteor", 22, 4, Policy::Random, 4, -1, false },
        RecordedMatch { "sensible_freeze_gave_up_kept", 23, 3, Policy::Sensible, 5, 40, false },
        RecordedMatch { "sensible_gave_up_and_quit", 24, 5, Policy::Sensible, 6, 50, true }),
    [](const testing::TestParamInfo<RecordedMatch>& info) { return std::string(info.param.Name); });

TEST(Replay, EndsAsTheMatchEnded)
{
    const Played quit = PlayRecorded(RecordedMatch { "quit", 24, 5, Policy::Sensible, 6, 50, true }, 1);
    ASSERT_EQ(quit.Replays.size(), 1u);
    const Replay left = quit.Replays[0];
    EXPECT_EQ(left.End.Kind, Game::Replay::ReplayEndKind::Quit);
    EXPECT_FALSE(left.End.Win);
    EXPECT_GE(left.End.ClockSeconds, 50);
    // The quit is the last press, in the last frame of the match.
    ASSERT_FALSE(left.Presses.empty());
    EXPECT_EQ(left.Presses.back().Press.Kind, Game::Battle::PressKind::Quit);
    EXPECT_EQ(left.Presses.back().Frame, static_cast<std::int64_t>(left.Frames.size()));

    const Played played = PlayRecorded(RecordedMatch { "ended", 21, 2, Policy::Sensible, 0, -1, false }, 1);
    ASSERT_EQ(played.Replays.size(), 1u);
    const Replay ended = played.Replays[0];
    EXPECT_NE(ended.End.Kind, Game::Replay::ReplayEndKind::Quit);
    // The aftermath of the game over is kept, and no more.
    const double tail = ended.Seconds() - ended.SecondsAt(ended.End.Frame);
    EXPECT_GE(tail, Game::Replay::ReplayRecorder::TailSeconds);
    EXPECT_LT(tail, Game::Replay::ReplayRecorder::TailSeconds + 0.1);
    EXPECT_FALSE(ended.OpponentName.empty());
}

TEST(Replay, OfTheSecondMatchOfARunIsThatMatch)
{
    const Played played = PlayRecorded(RecordedMatch { "two", 25, 1, Policy::Sensible, 0, -1, false }, 2);
    ASSERT_EQ(played.Replays.size(), 2u);
    EXPECT_NE(played.Logs[0], played.Logs[1]);
    for (std::size_t match = 0; match < 2; ++match) {
        const auto [log, mismatch] = Replayed(played.Replays[match]);
        EXPECT_EQ(mismatch, "") << "match " << match;
        EXPECT_EQ(log, played.Logs[match]) << "match " << match;
    }
}

// Real time in uneven steps, as a window's frames come.
void PlayAtSpeed(App::ReplayRun& run, double speed, bool pauseMidway)
{
    App::ReplayPlayback playback(run, speed);
    for (int frame = 0; !run.IsDone(); ++frame) {
        if (pauseMidway && frame == 500) {
            playback.SetPaused(true);
        }
        if (pauseMidway && frame == 600) {
            playback.SetPaused(false);
        }
        playback.Advance(FrameLengths[static_cast<std::size_t>(frame) % FrameLengths.size()] + frame % 7);
    }
}

TEST(Replay, GivesTheSameLogAtEverySpeed)
{
    const Played played = PlayRecorded(RecordedMatch { "speeds", 22, 4, Policy::Random, 4, -1, false }, 1);
    ASSERT_EQ(played.Replays.size(), 1u);
    const Replay replay = played.Replays[0];
    for (const double speed : { 0.25, 1.0, 3.0, 8.0 }) {
        const auto [log, mismatch] = Replayed(replay, [speed](App::ReplayRun& run) { PlayAtSpeed(run, speed, true); });
        EXPECT_EQ(mismatch, "") << "at " << speed;
        EXPECT_EQ(log, played.Logs[0]) << "at " << speed;
    }
    // A seek runs unseen to the moment, then plays on.
    const auto [seeked, mismatch] = Replayed(replay, [](App::ReplayRun& run) {
        run.RunTo(60.0);
        EXPECT_GE(run.Seconds(), 60.0);
        EXPECT_LT(run.Seconds(), 60.1);
        PlayAtSpeed(run, 2.0, false);
    });
    EXPECT_EQ(seeked, played.Logs[0]);
}

TEST(Replay, AtHigherSpeedPlaysMoreFramesPerRealSecond)
{
    const Played played = PlayRecorded(RecordedMatch { "pace", 21, 2, Policy::Sensible, 0, -1, false }, 1);
    ASSERT_EQ(played.Replays.size(), 1u);
    const Replay replay = played.Replays[0];
    App::ReplayRun run(replay);
    App::ReplayPlayback playback(run, 1.0);
    const Engine::Ticks second = Engine::TicksPerSecond;
    const auto played1 = [&] {
        int frames = 0;
        for (int i = 0; i < 60; ++i) {
            frames += playback.Advance(second / 60);
        }
        return frames;
    };
    const int atOne = played1();
    playback.SetSpeed(4.0);
    const int atFour = played1();
    playback.SetSpeed(100.0);
    EXPECT_EQ(playback.Speed(), App::ReplayPlayback::MaxSpeed);
    playback.SetPaused(true);
    EXPECT_EQ(playback.Advance(second), 0);
    // The recorded frames are of a few lengths, so a real second holds about as many.
    EXPECT_NEAR(atOne, 58, 6);
    EXPECT_NEAR(atFour, 4 * atOne, 8);
}

// A replay changed after the match: the run stops and says where.
TEST(Replay, ThatTheRulesNoLongerReproduceSaysSo)
{
    const Played played = PlayRecorded(RecordedMatch { "changed", 21, 2, Policy::Sensible, 0, -1, false }, 1);
    ASSERT_EQ(played.Replays.size(), 1u);
    const Replay recorded = played.Replays[0];
    struct Change {
        const char* Name;
        std::function<void(Replay&)> Apply;
        const char* Said;
    };
    const std::vector<Change> changes {
        { "another card",
            [](Replay& r) {
                for (auto& timed : r.Presses) {
                    if (timed.Press.Kind == Game::Battle::PressKind::Card) {
                        timed.Press.Hero += 1000;
                        return;
                    }
                }
            },
            "no card of hero" },
        { "a press with nothing to press",
            [](Replay& r) {
                r.Presses.insert(r.Presses.begin(),
                    Game::Replay::TimedPress { 1, Game::Battle::PlayerPress { Game::Battle::PressKind::Keep } });
            },
            "keep press finds nothing" },
        { "another digest", [](Replay& r) { r.Digest ^= 1; }, "the battle went otherwise" },
        { "another generator", [](Replay& r) { r.RandomState[0] ^= 0x9e3779b97f4a7c15ULL; }, "no longer matches" },
    };
    for (const Change& change : changes) {
        Replay replay = recorded;
        change.Apply(replay);
        const auto [log, mismatch] = Replayed(replay);
        EXPECT_NE(mismatch.find(change.Said), std::string::npos) << change.Name << ": " << mismatch;
        EXPECT_NE(mismatch.find("no longer matches the game's rules"), std::string::npos) << change.Name;
    }
}

// Damage dealt by one side, however credited, is the damage the other side took.
TEST(Replay, StatsCreditEveryHitOnce)
{
    const Played played = PlayRecorded(RecordedMatch { "stats", 22, 4, Policy::Random, 4, -1, false }, 1);
    ASSERT_EQ(played.Replays.size(), 1u);
    const Replay replay = played.Replays[0];
    App::ReplayRun run(replay);
    run.RunToEnd();
    ASSERT_EQ(run.Mismatch(), "");
    const Game::Replay::MatchStats& stats = run.Stats();
    for (const bool isMine : { true, false }) {
        double dealt = stats.Side(isMine).KingDealt + stats.Side(isMine).OtherDealt;
        double taken = stats.Side(!isMine).KingTaken;
        int summons = 0;
        for (const auto& [key, hero] : stats.Heroes()) {
            if (key.first == isMine) {
                dealt += hero.Dealt;
                summons += hero.Summons;
            } else {
                taken += hero.Taken;
            }
        }
        for (const auto& [key, spell] : stats.Spells()) {
            dealt += key.first == isMine ? spell.Damage : 0.0;
        }
        EXPECT_NEAR(dealt, taken, 1e-3 * std::max(1.0, taken)) << (isMine ? "mine" : "yours");
        EXPECT_GT(dealt, 0.0);
        EXPECT_EQ(summons, stats.Side(isMine).Summons);
    }
    EXPECT_GT(stats.Spells().count({ true, 4 }), 0u) << "the player's meteor was cast";
    ASSERT_TRUE(stats.GetEnd().has_value());
    EXPECT_EQ(stats.GetEnd()->Win, replay.End.Win);
    EXPECT_EQ(stats.Timeline().back().Kind, Game::Replay::MatchStats::Moment::End);
    const std::string report = Game::Replay::RenderReport(replay, stats);
    EXPECT_NE(report.find("timeline:"), std::string::npos);
    EXPECT_NE(report.find(replay.OpponentName), std::string::npos);
}

} // namespace
