/*
 * Turns the command line into one run of the program and its exit code. main describes and checks
 * the options, then Run takes the first mode that applies: the data check, a replay, a screenshot,
 * or the game itself, with or without a window. Run owns the game, so it is fully destroyed on
 * return; a requested restart is only passed back as a flag and carried out by main afterwards.
 */
#include "engine/audio/SdlAudio.h"
#include "engine/core/DataFolders.h"
#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Presentation.h"
#include "engine/platform/Platform.h"
#include "engine/platform/QuitSignal.h"
#include "engine/platform/headless/PacedHeadlessPlatform.h"
#include "engine/platform/sdl/OffscreenCapture.h"
#include "engine/ui/EventSystem.h"
#include "game/app/Game.h"
#include "game/app/LobbyPopupOpener.h"
#include "game/app/LobbyReplays.h"
#include "game/app/ReplayViewer.h"
#include "game/app/SceneSetup.h"
#include "game/app/ScriptedPlayer.h"
#include "game/meta/check/DataCheck.h"
#include "game/services/ReExecRestarter.h"
#include "game/services/ServiceHub.h"
#include "game/ui/popups/PopupType.h"
#include "game/values/AppFolders.h"
#include "game/values/Scene.h"
#include "game/values/Version.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <charconv>
#include <iostream>
#include <optional>
#include <string>

namespace {

// The defaults describe a run without arguments, and an empty string means the option was not
// given. The parser writes straight into these fields, so the object has to outlive the parsing.
struct Options {
    bool headless = false;
    bool checkData = false;
    double seconds = -1.0;
    std::string screenshot;
    double after = 0.0;
    std::string scene;
    bool match = false;
    std::string policy;
    std::string popup;
    std::uint64_t seed = 1;
    std::string userDir;
    std::string dataDir;
    std::string logLevel = "info";
    int width = 1280;
    int height = 720;
    std::string replayFile;
    App::ReplayViewOptions replay;
};

// A scene by its name ("login", "main", ...) or its build index.
int SceneIndex(App::Game& game, const std::string& scene, bool match)
{
    if (match) {
        return Values::Scene::matchingScene;
    }
    if (scene.empty()) {
        return Values::Scene::loginScene;
    }
    int index = 0;
    const auto [end, error] = std::from_chars(scene.data(), scene.data() + scene.size(), index);
    // The whole text must be a number: "12" is index 12, while "12a" stops at the letter and is
    // looked up as a name, as is a number too large for an int. The index is not compared with the
    // scene table here.
    if (error == std::errc() && end == scene.data() + scene.size()) {
        return index;
    }
    return game.GetWorld().GetScenes().IndexOf(scene);
}

// Loads every design table and checks the rules across them; prints each broken rule
// and fails when any broke.
int CheckData(App::GameOptions gameOptions)
{
    // Constructed but never booted: the check needs the loaded tables and no scene.
    App::Game game(std::move(gameOptions));
    const std::vector<std::string> problems = Meta::DataCheck(game.GetDesignData()).Run();
    for (const std::string& problem : problems) {
        std::cout << "broken: " << problem << '\n';
    }
    if (!problems.empty()) {
        std::cout << "design data check: " << problems.size() << " broken rule(s)\n";
        return 1;
    }
    std::cout << "design data check: all rules hold\n";
    return 0;
}

// The scenes by name and build index, and the tools installed beside the game.
std::string HelpFooter()
{
    // Gives text like "login (0), main (1)", with the separator left out before the first. It
    // reads the static table, so the help can be printed before any game exists.
    std::string scenes;
    for (const App::SceneEntry& scene : App::GameScenes()) {
        scenes += fmt::format("{}{} ({})", scenes.empty() ? "" : ", ", scene.Name, scene.Index);
    }
    return fmt::format("\nScenes for --scene: {}.\n"
                       "Tools beside the game, each with its own --help: veltrana-sim (balance simulator), "
                       "veltrana-save (save files), veltrana-board (leaderboard store), veltrana-import (design "
                       "sheets).\n",
        scenes);
}

std::string VersionText()
{
    return fmt::format("veltrana {} (version code {})", Values::Version::Name(), Values::Version::Code());
}

// `restart` is written only where the game's own loop has ended; the data check, replay and
// screenshot paths leave it as the caller set it.
int Run(const Options& options, bool& restart)
{
    Engine::InitLogging(Values::AppFolders::appName, options.logLevel);
    App::GameOptions gameOptions;
    gameOptions.UserDir = options.userDir.empty() ? Engine::DefaultUserDataDir(Values::AppFolders::appName)
                                                  : std::filesystem::path(options.userDir);
    if (!options.dataDir.empty()) {
        gameOptions.DataRoots = { options.dataDir };
    }
    gameOptions.Seed = options.seed;
    gameOptions.OnlineServices = true;
    gameOptions.Width = options.width;
    gameOptions.Height = options.height;
    // Placed after the folders are filled in, so --data-dir also chooses which tables are checked.
    if (options.checkData) {
        return CheckData(std::move(gameOptions));
    }
    if (!options.replayFile.empty()) {
        // A copy, since `options` is const: the file, headless and screenshot settings are shared
        // with ordinary runs and have to be added to the replay's own.
        App::ReplayViewOptions replay = options.replay;
        replay.File = options.replayFile;
        replay.Headless = options.headless;
        replay.Screenshot = options.screenshot;
        return App::RunReplay(replay, gameOptions);
    }
    // Set only after the check and the replay have returned, so neither of those asks for
    // recording.
    gameOptions.RecordReplays = true;

    // Both this and the other options must be settled before the next line moves them into the
    // game.
    gameOptions.Windowed = !options.headless && options.screenshot.empty();
    App::Game game(std::move(gameOptions));
    // Once the window is up: a run that cannot open one says only why.
    spdlog::info("{}", VersionText());
    // Names are looked up in the game's own scene manager, so the scene can be worked out only
    // once the game is constructed.
    game.Boot(SceneIndex(game, options.scene, options.match));
    Engine::World& world = game.GetWorld();
    if (options.headless && options.screenshot.empty()) {
        // Nothing shows these frames: what only changes the drawing is skipped.
        world.GetSystem<Engine::Presentation>().SetShown(false);
    }
    if (!options.policy.empty()) {
        // Lives across the scenes, as the player does.
        Engine::GameObject& player = world.CreateObject("ScriptedPlayer");
        world.DontDestroyOnLoad(player);
        // Dereferenced without a test because the parser has already refused a name other than the
        // three that PolicyByName knows.
        player.AddComponent<App::ScriptedPlayer>().Plays = *App::ScriptedPlayer::PolicyByName(options.policy);
    }
    if (!options.popup.empty()) {
        Engine::GameObject& opener = world.CreateObject("LobbyPopupOpener");
        world.DontDestroyOnLoad(opener);
        // Here too the parser's check has made sure that the name gives a type.
        opener.AddComponent<App::LobbyPopupOpener>().Opens = *UI::PopupTypeByName(options.popup);
    }

    if (!options.screenshot.empty()) {
        // The UI lays out for the capture's size from the first frame on.
        world.GetSystem<Engine::UI::EventSystem>().SetScreen({ options.width, options.height });
        // Plays the --after seconds (0 by default), and only then is the picture taken, from the
        // world as the loop left it.
        Engine::RunLoop(world, game.GetPlatform(), { options.after });
        Engine::OffscreenCapture(options.width, options.height).Capture(world, options.screenshot);
        spdlog::info("wrote {}", options.screenshot);
        return 0;
    }
    if (options.headless && !Services::ServiceHub::Of(world).Settings().TimePage.empty()) {
        // With a time page the network clock does real I/O: the loop then keeps the
        // wall clock's pace, so its game-time watchdogs measure what they do in a window.
        Engine::PacedHeadlessPlatform paced;
        const double ran = Engine::RunLoop(world, paced, { options.seconds });
        spdlog::info("ran {:.2f} s of game time headless", ran);
        game.LoopEnded();
        restart = game.RestartRequested();
        return 0;
    }
    // A windowed run and a headless one without a time page both come through here; only the
    // headless one logs how long it ran.
    const double ran = App::RunWithReplays(game, { options.seconds });
    if (options.headless) {
        spdlog::info("ran {:.2f} s of game time headless", ran);
    }
    game.LoopEnded();
    restart = game.RestartRequested();
    return 0;
}

} // namespace

// Exit codes: 0 for a normal end, 1 for broken design data, 2 for a fatal error and 3 when a
// restart did not replace the process. Replays and parse errors bring codes of their own.
int main(int argc, char** argv)
{
    Options options;
    CLI::App cli { "Veltrana: a real-time lane-battle game" };
    cli.set_version_flag("--version", VersionText());
    cli.footer(HelpFooter());
    cli.add_flag("--headless", options.headless, "run without window or sound, as fast as the CPU allows");
    // The returned option pointers are kept so that the rules on which options go together can be
    // stated further down.
    auto* checkData = cli.add_flag(
        "--check-data", options.checkData, "load every design table, check the rules across them and exit");
    auto* seconds = cli.add_option("--seconds", options.seconds, "stop after this many seconds of game time");
    auto* screenshot = cli.add_option("--screenshot", options.screenshot,
                              fmt::format("render one frame to this image file and exit (no display needed); "
                                          "its name ends in {}",
                                  Engine::OffscreenCapture::WrittenExtensions))
                           ->check(CLI::Validator(
                               [](const std::string& file) -> std::string {
                                   // For the parser an empty string means the value is accepted;
                                   // any other text is shown as the error.
                                   return Engine::OffscreenCapture::FormatOf(file)
                                       ? std::string()
                                       : fmt::format("'{}' is not a name of an image this game writes ({})", file,
                                           Engine::OffscreenCapture::WrittenExtensions);
                               },
                               "IMAGE"));
    cli.add_option("--after", options.after, "with --screenshot: game seconds to run first")
        ->check(CLI::NonNegativeNumber)
        ->needs(screenshot);
    // A screenshot run takes its length from --after, so --seconds would be a second, conflicting
    // one. Exclusion works in both directions, whichever option comes first.
    seconds->excludes(screenshot);
    auto* scene = cli.add_option("--scene", options.scene, "start in this scene (a name below or a build index)");
    auto* policy
        = cli.add_option("--policy", options.policy, "a scripted player presses the buttons: sensible, random or idle")
              ->check(CLI::IsMember({ "sensible", "random", "idle" }));
    auto* match
        = cli.add_flag("--match", options.match, "start at the matching scene with the current save")->excludes(scene);
    auto* popup = cli.add_option("--popup", options.popup,
                         "open this popup whenever the lobby has loaded, to look at it over the lobby "
                         "(a name as Ranking or RankingPopup)")
                      ->check(CLI::Validator(
                          [](const std::string& name) -> std::string {
                              const auto type = UI::PopupTypeByName(name);
                              // Home is a valid popup type but is refused here. Testing `type`
                              // first keeps an unknown name from being dereferenced.
                              return type && *type != UI::PopupType::Home
                                  ? std::string()
                                  : fmt::format("'{}' names no popup the lobby can open", name);
                          },
                          "POPUP"));
    checkData->excludes(popup);
    // Each excludes call returns checkData, so the whole chain applies to it. The seed, folder and
    // log options may still be combined with the check.
    checkData->excludes(seconds)->excludes(screenshot)->excludes(scene)->excludes(match)->excludes(policy);
    cli.add_option("--seed", options.seed, "seed of the game's random generator");
    cli.add_option(
        "--user-dir", options.userDir, "per-user data folder (default: $VELTRANA_USER_DIR or ~/.local/share/veltrana)");
    cli.add_option("--data-dir", options.dataDir,
        "resource folder (default: $VELTRANA_DATA_DIR, else the installed data beside the binary, else the build's)");
    cli.add_option("--log-level", options.logLevel, "trace, debug, info, warn, error or off");
    cli.add_option("--width", options.width, "window or screenshot width")->check(CLI::Range(160, 7680));
    cli.add_option("--height", options.height, "window or screenshot height")->check(CLI::Range(120, 4320));
    auto* replay = cli.add_option("--replay", options.replayFile, "play a replay file (headless with --headless)")
                       ->check(CLI::ExistingFile);
    cli.add_option("--speed", options.replay.Speed, "with --replay: playback speed")
        ->check(CLI::Range(0.25, 8.0))
        ->needs(replay);
    cli.add_option("--from", options.replay.From, "with --replay: start at this second of the match")
        ->check(CLI::NonNegativeNumber)
        ->needs(replay);
    cli.add_flag("--report", options.replay.Report, "with --replay: print the post-match summary")->needs(replay);
    // Returns from main by itself on a bad argument, and also after --help or --version, so none
    // of these reaches Run.
    CLI11_PARSE(cli, argc, argv);

    // In place before Run, so the handlers cover loading as well as the loop.
    Engine::InstallQuitSignals();
    bool restart = false;
    int code = 0;
    // Unwinding destroys the game before the handler returns. Exceptions of other types are not
    // caught here.
    try {
        code = Run(options, restart);
    } catch (const Engine::FatalError&) {
        return 2; // already logged where it was raised
    }
    // Only now, with the game torn down (preferences written, stores closed, workers
    // joined), is the process replaced.
    if (restart) {
        // Passes on the same arguments, program name included, so the new process starts with the
        // options of this one. When it succeeds it does not return, so the line below runs only if
        // it failed.
        Services::ReExecRestarter::ReExec(std::vector<std::string>(argv, argv + argc));
        return 3;
    }
    return code;
}
