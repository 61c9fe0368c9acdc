// Replays watched: a practice match with its restarts and give-up replays as it was
// played at any speed, the timeline marks what the match did, a seek lands where
// playing through lands, and watching from the lobby changes nothing of the player's.

#include "game/app/ReplayWatch.h"

#include "engine/core/FileSystem.h"
#include "engine/core/FramePace.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/System.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/LobbyReplays.h"
#include "game/app/ReplayPlayback.h"
#include "game/app/ReplayWidgets.h"
#include "game/app/ScriptedPlayer.h"
#include "game/battle/harness/BattleLog.h"
#include "game/battle/session/BattleEvents.h"
#include "game/context/GameContext.h"
#include "game/match/practice/PracticeArena.h"
#include "game/match/practice/PracticeHud.h"
#include "game/meta/CharacterRepository.h"
#include "game/replay/MatchStats.h"
#include "game/replay/ReplayRecorder.h"
#include "game/replay/ReplayTimeline.h"
#include "game/replay/ReplayWatchRequest.h"
#include "game/save/CurrencyRepository.h"
#include "game/save/UserDB.h"
#include "game/screens/replays/ReplayListPopup.h"
#include "game/ui/popups/PopupPool.h"
#include "game/values/Scene.h"
#include "support/TestGame.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using Game::Battle::PressKind;
using Game::Replay::Replay;
using Game::Replay::TimelineMark;

// Each run gets a fresh log on the clock it is given, so the text of a replay can be set against
// the text of the live session.
App::ReplayRun::LogMaker Logs()
{
    return [](const Engine::Clock& clock) { return std::make_unique<Game::Battle::BattleLog>(clock); };
}

// The cast is unchecked, so a run handed in here must have been made with Logs(); a run made
// without a log maker, as in the timeline test, must not come here.
std::string LogOf(App::ReplayRun& run)
{
    return static_cast<Game::Battle::BattleLog*>(run.Log())->Text();
}

// Presses a practice button in the input phase of the next frame, where a player's tap
// comes and where a replay presses it again.
class TapNextFrame final : public Engine::System {
public:
    using Engine::System::System;

    void OnInput() override
    {
        // An empty path means that no press is waiting, so the system can run on every frame of
        // the session at no cost.
        if (Path.empty()) {
            return;
        }
        // A missing HUD and a missing button both end in a null node, so the check below reports
        // either one with the path that was wanted.
        Game::Match::PracticeHud* hud = Game::Match::PracticeHud::Instance(GetWorld());
        Engine::GameObject* node = hud == nullptr ? nullptr : hud->GetGameObject().Find(Path);
        ASSERT_NE(node, nullptr) << Path;
        // Cleared before the click is raised, so one request gives one click, and a path set by
        // the button's own handler would not be wiped afterwards.
        Path.clear();
        node->GetComponent<Engine::UI::Button>()->OnClick.Raise();
    }

    std::string Path;
};

// A lobby whose player practises: a match at 4x with a restart and a give-up, kept as
// a replay, with the log of the whole session as it was played.
class PracticeSession : public ::testing::Test {
public:
    PracticeSession()
        : test(Options())
    {
        // The lobby is given a second to come up, since the tests reach for its world and systems
        // straight away.
        test.Game().Boot(Values::Scene::mainScene);
        test.RunFor(1.0);
    }

    static App::GameOptions Options()
    {
        // The fixed seed makes the session the same from run to run. Recording is switched on here
        // because Practise() reads the session back from the file the recorder writes.
        App::GameOptions options = Testing::SeededOptions(31);
        options.RecordReplays = true;
        return options;
    }

    Engine::World& World() { return test.World(); }
    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame) {
            Engine::FramePace::Of(World()).Frame(Engine::Clock::HeadlessFrame);
        }
    }
    void Press(std::string_view path)
    {
        // This only leaves the path behind; the click itself comes in the input phase of the one
        // frame that follows.
        World().GetSystem<TapNextFrame>().Path = path;
        Frames(1);
    }

    // Plays the session and reads its replay back.
    void Practise()
    {
        // An ASSERT that fails in here leaves only this function. The calling test goes on with
        // whatever played, file and replay hold by then.
        auto& recorder = Game::Replay::ReplayRecorder::Of(World());
        auto& events = World().GetSystem<Game::Battle::BattleEvents>();
        Game::Match::PracticeSetup setup = Game::Match::PracticeArena::FromPlayer();
        // The live log is thus made at 4x, and the first test expects replays at 1x and at 4x to
        // give the same text.
        setup.Speed = 4.0;
        Game::Match::PracticeArena::Of(World()).Start(setup);
        Frames(1);
        ASSERT_TRUE(recorder.IsRecording());
        // The events hold a plain pointer to this local. No ASSERT of this function may stand
        // between here and the Attach(nullptr) below, since an early return would leave them
        // pointing at a dead log.
        Game::Battle::BattleLog log(World().GetClock());
        events.Attach(&log);
        Engine::GameObject& player = World().CreateObject("ScriptedPlayer");
        // The scripted player has to outlive scene loads, so no scene change takes it away and it
        // must be destroyed by hand at the end.
        World().DontDestroyOnLoad(player);
        player.AddComponent<App::ScriptedPlayer>();
        Frames(300);
        Press("ButtonRestart");
        Frames(400);
        Press("ButtonGiveUp");
        // The recording goes on for a while after the give-up, so frames are run until the
        // recorder stops. The cap of 2000 turns a recording that never stops into a failed check
        // instead of a hang.
        for (int frame = 0; frame < 2000 && recorder.IsRecording(); ++frame) {
            Frames(1);
        }
        events.Attach(nullptr);
        World().Destroy(player);
        ASSERT_FALSE(recorder.IsRecording());
        ASSERT_TRUE(recorder.LastWritten().has_value());
        // The text is copied out, as the log ends with this function.
        played = log.Text();
        file = *recorder.LastWritten();
        replay = Replay::FromText(Engine::ReadFile(file).value_or(""));
        // The session is left by the summary's own button, with time for the scene change, so each
        // test starts from the lobby.
        Press("Summary/ButtonLobby");
        Frames(120);
        ASSERT_EQ(World().GetScenes().GetActiveSceneIndex(), Values::Scene::mainScene);
    }

    Testing::TestGame test;
    std::string played;
    std::filesystem::path file;
    Replay replay;
};

TEST_F(PracticeSession, ReplaysWithItsRestartAndGiveUpToTheSameLogAtFourAsAtOne)
{
    Practise();
    EXPECT_TRUE(replay.Practice);
    const auto pressed = [this](PressKind kind) {
        return std::count_if(replay.Presses.begin(), replay.Presses.end(),
            [kind](const Game::Replay::TimedPress& timed) { return timed.Press.Kind == kind; });
    };
    // Both buttons were clicked once through OnClick, so a count of one shows that the click
    // reached the replay as a press, and that it was not recorded twice.
    EXPECT_EQ(pressed(PressKind::PracticeRestart), 1);
    EXPECT_EQ(pressed(PressKind::PracticeGiveUp), 1);
    EXPECT_GT(pressed(PressKind::Card), 0);
    // Two nearly empty logs would also be equal, so the comparison below counts only once the
    // session has left a log of some length.
    ASSERT_GT(played.size(), 1000u);

    // Held until the test ends, and made before any run: a replay run brings a whole game of its
    // own while the fixture's game is still alive.
    const Context::GameContext::SetAside aside;
    for (const double speed : { 1.0, 4.0 }) {
        // Run and playback live inside the loop, so each speed starts from a new game and the old
        // one is gone before the next is made.
        App::ReplayRun run(replay, {}, Logs());
        App::ReplayPlayback playback(run, speed);
        for (int frame = 0; !run.IsDone() && frame < 100000; ++frame) {
            // The frames are uneven on purpose: a sixtieth of a second plus 0, 1, 2, 3 or 4 ticks
            // in turn. The log may not depend on where the borders between frames fall.
            playback.Advance(Engine::TicksPerSecond / 60 + frame % 5);
        }
        // Mismatch() gives a text, and an empty one means that the run found nothing to object to.
        EXPECT_EQ(run.Mismatch(), "") << "at " << speed;
        EXPECT_EQ(LogOf(run), played) << "at " << speed;
    }
}

TEST_F(PracticeSession, WatchedFromTheLobbyLeavesTheSaveAndThePreferencesAsTheyWere)
{
    Practise();
    // Saving and then waiting for the writer puts the player's state on disk before it is read, so
    // no write still under way can change the file during the comparison.
    test.State().GetSaveRepository().SaveImmediate(true);
    test.State().GetWriter().Finish();
    const auto save = Engine::ReadFile(test.State().GetSaveRepository().FilePath());
    // No preference may be there yet; then none may come.
    const auto prefs = Engine::ReadFile(test.UserDir() / "prefs.json");
    ASSERT_TRUE(save);
    const int energy = Save::UserDB::Currency().GetEnergy();

    auto* popup = UI::PopupPool::Instance(World()).GetPopup<Screens::ReplayListPopup>(UI::PopupType::ReplayList);
    ASSERT_NE(popup, nullptr);
    popup->SetOn(true);
    ASSERT_FALSE(popup->Listings().empty());
    EXPECT_TRUE(popup->Listings().front().Practice);
    // The popup does not play the replay itself: it leaves a request in the world, which is taken
    // here by hand. Row 0 has to be the file just recorded.
    popup->Watch(0);
    const auto asked = Game::Replay::ReplayWatchRequest::Of(World()).Take();
    ASSERT_EQ(asked, file);
    // The answer is false here and also for the refused replay further down, so it does not tell
    // the two apart; the error popup does.
    EXPECT_FALSE(App::WatchFromLobby(test.Game(), *asked));

    EXPECT_EQ(Engine::ReadFile(test.State().GetSaveRepository().FilePath()), save);
    EXPECT_EQ(Engine::ReadFile(test.UserDir() / "prefs.json"), prefs);
    // The lobby runs on where it was, with the list still open over it.
    EXPECT_EQ(World().GetScenes().GetActiveSceneIndex(), Values::Scene::mainScene);
    EXPECT_TRUE(popup->IsOn());
    // The file alone would not show a change that is still only in memory. The lobby therefore
    // runs for 60 frames and saves again, and the new file must equal the old one.
    Frames(60);
    EXPECT_EQ(Save::UserDB::Currency().GetEnergy(), energy);
    test.State().GetSaveRepository().SaveImmediate(true);
    test.State().GetWriter().Finish();
    EXPECT_EQ(Engine::ReadFile(test.State().GetSaveRepository().FilePath()), save);
    EXPECT_EQ(Engine::ReadFile(test.UserDir() / "prefs.json"), prefs);

    // A replay the rules no longer make is refused with a message over the lobby.
    Replay changed = replay;
    // Flipping the lowest bit always gives a different digest, 6 becoming 7 and 7 becoming 6,
    // while the rest of the replay stays as it was.
    changed.Digest ^= 1;
    const std::filesystem::path other = test.UserDir() / "changed.json";
    // The result holds a value when the write failed, so an empty one is the good case.
    ASSERT_FALSE(Engine::WriteFileAtomically(other, changed.ToText()).has_value());
    EXPECT_FALSE(App::WatchFromLobby(test.Game(), other));
    EXPECT_TRUE(UI::PopupPool::Instance(World()).GetPopup(UI::PopupType::ErrorMessage)->IsOn());
    EXPECT_EQ(Engine::ReadFile(test.State().GetSaveRepository().FilePath()), save);
}

TEST_F(PracticeSession, TimelineMarksWhatTheMatchDidWhereItDidIt)
{
    Practise();
    const Context::GameContext::SetAside aside;
    // No log maker is passed, because only the statistics are wanted. They are read after
    // RunToEnd(), when they cover the whole match.
    App::ReplayRun run(replay);
    run.RunToEnd();
    ASSERT_EQ(run.Mismatch(), "");
    const Game::Replay::MatchStats& stats = run.Stats();
    const std::vector<TimelineMark> marks = TimelineMark::Of(replay, stats);
    const auto count = [&marks](TimelineMark::Kind kind, bool isMine) {
        return std::count_if(marks.begin(), marks.end(),
            [&](const TimelineMark& mark) { return mark.What == kind && mark.IsMine == isMine; });
    };
    // Slot 0 is the player's and slot 1 the opponent's. The statistics are kept per side and spell
    // while the marks are counted per side, so the casts are summed: two spells cast 3 and 2 times
    // by the player need 5 marks.
    int casts[2] = { 0, 0 };
    for (const auto& [key, spell] : stats.Spells()) {
        casts[key.first ? 0 : 1] += spell.Casts;
    }
    for (const bool isMine : { true, false }) {
        EXPECT_EQ(count(TimelineMark::Kind::Summon, isMine), stats.Side(isMine).Summons);
        EXPECT_EQ(count(TimelineMark::Kind::Merge, isMine), stats.Side(isMine).Merges);
        EXPECT_EQ(count(TimelineMark::Kind::KingInvincible, isMine), stats.Side(isMine).KingInvincibleUses);
        EXPECT_EQ(count(TimelineMark::Kind::Spell, isMine), casts[isMine ? 0 : 1]);
    }
    // If nothing had been summoned, the loop above would have compared zero with zero and passed.
    EXPECT_GT(stats.Side(true).Summons, 0);
    ASSERT_FALSE(marks.empty());
    // Marks with the same time are in order too, as the comparison is a strict one.
    EXPECT_TRUE(std::is_sorted(marks.begin(), marks.end(),
        [](const TimelineMark& a, const TimelineMark& b) { return a.Seconds < b.Seconds; }));
    for (const TimelineMark& mark : marks) {
        // The fraction is the mark's place on the bar: in a replay of 120 seconds, a mark at 30
        // seconds stands at 0.25.
        EXPECT_NEAR(mark.Fraction, mark.Seconds / replay.Seconds(), 1e-9);
        EXPECT_GE(mark.Fraction, 0.0);
        EXPECT_LE(mark.Fraction, 1.0);
    }
    // The give-up ended it, and the aftermath was kept after it.
    const TimelineMark& end = marks.back();
    EXPECT_EQ(end.What, TimelineMark::Kind::End);
    ASSERT_TRUE(stats.GetEnd().has_value());
    EXPECT_DOUBLE_EQ(end.Seconds, stats.GetEnd()->Seconds);
    EXPECT_LT(end.Fraction, 1.0);
    // The session was also restarted once, and that restart may not leave an End mark of its own.
    EXPECT_EQ(std::count_if(marks.begin(), marks.end(),
                  [](const TimelineMark& mark) { return mark.What == TimelineMark::Kind::End; }),
        1);
}

TEST_F(PracticeSession, SeekingLandsWhereThePlayThroughLandsAndTheControlsSteerIt)
{
    Practise();
    const double length = replay.Seconds();
    const double target = length * 0.6;
    const Context::GameContext::SetAside aside;
    // One game at a time: the play-through goes before the watch's runs.
    std::string throughLog;
    double throughSeconds = 0;
    {
        App::ReplayRun through(replay, {}, Logs());
        through.RunTo(target);
        // Text and time are copied out because the run is gone after this block.
        throughLog = LogOf(through);
        throughSeconds = through.Seconds();
    }

    App::ReplayWatch::Settings settings;
    settings.MakeLog = Logs();
    App::ReplayWatch watch(replay, settings);
    ASSERT_EQ(watch.Refusal(), "");
    // The marks of the whole match are known before it plays.
    ASSERT_FALSE(watch.Marks().empty());
    EXPECT_EQ(watch.Marks().back().What, TimelineMark::Kind::End);
    // The target is reached after a jump forward and a jump back, at 0.9, 0.2 and then 0.6 of the
    // length. Whatever the earlier jumps played may leave no trace in the log.
    watch.SeekTo(length * 0.9);
    watch.SeekTo(length * 0.2);
    watch.SeekTo(target);
    // The times are compared exactly, since both ways have to stop on the same step and not merely
    // near each other.
    EXPECT_EQ(watch.Run().Seconds(), throughSeconds);
    EXPECT_EQ(LogOf(watch.Run()), throughLog);
    ASSERT_GT(throughLog.size(), 100u);

    // A press on the seek bar's middle, let go, lands on the match's middle.
    Engine::HeadlessPlatform platform;
    Engine::World& world = watch.Run().GetGame().GetWorld();
    Engine::GameObject* bar = world.Find("ReplayControls/Bar/SeekBar");
    ASSERT_NE(bar, nullptr);
    // The watch runs one frame before the bar is measured, so its controls have been through a
    // frame when their box is asked for.
    watch.Frame(platform);
    const auto rect = App::ReplayWidgets::ScreenRectOf(world, *bar->GetComponent<Engine::UI::Image>());
    ASSERT_TRUE(rect.has_value());
    world.GetInput().PressPointer(rect->Center());
    ASSERT_TRUE(watch.Frame(platform));
    // The world is asked for again after each frame that may seek, in case the seek has put a new
    // game under the watch; a reference from before would then be stale. Press and release fall in
    // different frames, as in a real drag.
    Engine::World& after = watch.Run().GetGame().GetWorld();
    after.GetInput().ReleasePointer(rect->Center());
    ASSERT_TRUE(watch.Frame(platform));
    // In a replay of 100 seconds, a landing anywhere from 49.8 to 50.2 would pass.
    EXPECT_NEAR(watch.Run().Seconds(), length / 2, 0.2);

    // Space pauses; the back key ends the watch.
    Engine::World& world2 = watch.Run().GetGame().GetWorld();
    world2.GetInput().PressKey(Engine::Key::Space);
    ASSERT_TRUE(watch.Frame(platform));
    EXPECT_TRUE(watch.Playback().IsPaused());
    const double paused = watch.Run().Seconds();
    // While paused the watch still answers true and goes on taking keys; only the match's time
    // stands still.
    ASSERT_TRUE(watch.Frame(platform));
    EXPECT_EQ(watch.Run().Seconds(), paused);
    watch.Run().GetGame().GetWorld().GetInput().PressKey(Engine::Key::Back);
    // Frame() answers false once the watch is over. QuitAsked() stays false, because going back is
    // not a wish to leave the program.
    EXPECT_FALSE(watch.Frame(platform));
    EXPECT_FALSE(watch.QuitAsked());
}

// The end of the match opens the summary over it; its buttons play it again or end the watch.
TEST_F(PracticeSession, EndsOnTheSummaryWhoseButtonsWatchAgainOrGoBack)
{
    Practise();
    const Context::GameContext::SetAside aside;
    App::ReplayWatch watch(replay, {});
    ASSERT_EQ(watch.Refusal(), "");
    Engine::HeadlessPlatform platform;
    // The seek alone does not show the summary; the frame after it does.
    watch.SeekTo(replay.Seconds());
    ASSERT_TRUE(watch.Frame(platform));
    ASSERT_TRUE(watch.Summary().IsShown());
    Engine::World& world = watch.Run().GetGame().GetWorld();
    // The texts are joined so that the checks do not depend on which label holds what. The line
    // breaks keep the end of one text and the start of the next from forming a match.
    std::string shown;
    for (const auto* text : world.Find("ReplaySummary")->GetComponentsInChildren<Engine::UI::Text>()) {
        shown += text->GetText() + "\n";
    }
    for (const auto& [key, hero] : watch.Run().Stats().Heroes()) {
        EXPECT_NE(shown.find(Meta::CharacterRepository::GetName(key.second)), std::string::npos) << key.second;
        // Damage is looked for as a whole number, so 1234.6 must be shown as 1235.
        EXPECT_NE(shown.find(fmt::format("{:.0f}", hero.Dealt)), std::string::npos) << key.second;
    }
    EXPECT_NE(shown.find(replay.OpponentName), std::string::npos);

    // Press and release come within a single frame here. The checks are EXPECTs because an ASSERT
    // cannot be used in a function that returns a value.
    const auto tap = [&platform, &watch](const char* path) {
        Engine::World& now = watch.Run().GetGame().GetWorld();
        Engine::GameObject* button = now.Find(path);
        EXPECT_NE(button, nullptr) << path;
        const auto rect = App::ReplayWidgets::ScreenRectOf(now, *button->GetComponent<Engine::UI::Image>());
        EXPECT_TRUE(rect.has_value()) << path;
        now.GetInput().PressPointer(rect.value_or(Engine::UI::Rect {}).Center());
        now.GetInput().ReleasePointer(rect.value_or(Engine::UI::Rect {}).Center());
        return watch.Frame(platform);
    };
    EXPECT_TRUE(tap("ReplaySummary/Shade/Panel/ButtonAgain"));
    EXPECT_FALSE(watch.Summary().IsShown());
    EXPECT_LT(watch.Run().Seconds(), 1.0) << "played from the start again";
    // The second seek to the end brings the summary back, as its other button is to be tapped too.
    watch.SeekTo(replay.Seconds());
    ASSERT_TRUE(watch.Frame(platform));
    EXPECT_FALSE(tap("ReplaySummary/Shade/Panel/ButtonBack"));
}

} // namespace
