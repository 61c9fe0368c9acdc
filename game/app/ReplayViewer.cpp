/*
 * Loads a replay file and sends it one of three ways: to a picture, to a window, or through a bare
 * run that only checks it. The first two go through ReplayWatch, which checks the whole match
 * before showing it; the last does its own check. Failures handled here print one line and give
 * exit status 1.
 */
#include "game/app/ReplayViewer.h"

#include "engine/core/FileSystem.h"
#include "engine/core/Preferences.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/OffscreenCapture.h"
#include "engine/platform/sdl/WindowPlatform.h"
#include "engine/ui/EventSystem.h"
#include "game/app/ReplayRun.h"
#include "game/app/ReplayWatch.h"
#include "game/replay/Replay.h"
#include "game/replay/ReplayReport.h"
#include "game/values/PlayerPrefKey.h"

#include <fmt/format.h>

#include <iostream>
#include <optional>

namespace App {

namespace {

std::optional<::Game::Replay::Replay> Load(const std::filesystem::path& file)
{
    const auto text = Engine::ReadFile(file);
    if (!text) {
        std::cout << "veltrana: cannot read the replay " << file.string() << '\n';
        return std::nullopt;
    }
    // Only a format error is turned into a message; other exceptions pass on to the caller.
    try {
        return ::Game::Replay::Replay::FromText(*text);
    } catch (const ::Game::Replay::ReplayFormatError& failure) {
        std::cout << "veltrana: " << file.string() << " is not a replay: " << failure.what() << '\n';
        return std::nullopt;
    }
}

// The language the player chose, for the replay's texts.
int LanguageOf(const std::filesystem::path& userDir)
{
    return Engine::Preferences(userDir / "prefs.json").GetInt(Values::PlayerPrefKey::language, 0);
}

ReplayWatch::Settings SettingsOf(const ReplayViewOptions& view, const GameOptions& base)
{
    ReplayWatch::Settings settings;
    settings.DataRoots = base.DataRoots;
    // Without a user folder the path would be a bare "prefs.json" in the working directory, so
    // language 0 is used instead.
    settings.Language = base.UserDir.empty() ? 0 : LanguageOf(base.UserDir);
    settings.Speed = view.Speed;
    settings.From = view.From;
    return settings;
}

int Watch(const ::Game::Replay::Replay& replay, const ReplayViewOptions& view, const GameOptions& base)
{
    Engine::WindowOptions windowOptions;
    windowOptions.Title = "Veltrana replay";
    windowOptions.Width = base.Width;
    windowOptions.Height = base.Height;
    Engine::WindowPlatform window(std::move(windowOptions));
    ReplayWatch watch(replay, SettingsOf(view, base));
    // A refused watch has no run, so this must return before anything calls Run().
    if (!watch.Refusal().empty()) {
        std::cout << "veltrana: " << watch.Refusal() << '\n';
        return 1;
    }
    while (watch.Frame(window)) { }
    // The stats are those of the current run, as far as it got: closing the window halfway reports
    // half a match, and a seek back starts them anew.
    if (view.Report) {
        std::cout << ::Game::Replay::RenderReport(replay, watch.Run().Stats());
    }
    return 0;
}

int Capture(const ::Game::Replay::Replay& replay, const ReplayViewOptions& view, const GameOptions& base)
{
    ReplayWatch watch(replay, SettingsOf(view, base));
    if (!watch.Refusal().empty()) {
        std::cout << "veltrana: " << watch.Refusal() << '\n';
        return 1;
    }
    Engine::World& world = watch.Run().GetGame().GetWorld();
    // There is no window to give the size, so it is set by hand before the layout.
    world.GetSystem<Engine::UI::EventSystem>().SetScreen({ base.Width, base.Height });
    // One more frame lays the controls out.
    watch.Run().StepFrame();
    // Puts the time after the extra frame on the controls. If `From` reached the end of the match,
    // this also opens the summary, which is then in the picture.
    watch.Lay();
    Engine::OffscreenCapture(base.Width, base.Height).Capture(world, view.Screenshot.string());
    std::cout << "wrote " << view.Screenshot.string() << '\n';
    return 0;
}

} // namespace

int RunReplay(const ReplayViewOptions& view, const GameOptions& base)
{
    const auto replay = Load(view.File);
    if (!replay) {
        return 1;
    }
    // A screenshot path wins over Headless when both are given.
    if (!view.Screenshot.empty()) {
        return Capture(*replay, view, base);
    }
    if (!view.Headless) {
        return Watch(*replay, view, base);
    }
    ReplayRun check(*replay, base.DataRoots);
    check.RunToEnd();
    // A mismatch ends it here, so no report is printed for a match that went differently.
    if (!check.Mismatch().empty()) {
        std::cout << "veltrana: " << check.Mismatch() << '\n';
        return 1;
    }
    // The report takes the place of the one-line result.
    if (view.Report) {
        std::cout << ::Game::Replay::RenderReport(*replay, check.Stats());
    } else {
        std::cout << "replay of " << view.File.string()
                  << " played to its end: " << ::Game::Replay::EndKindName(replay->End.Kind) << ", "
                  << (replay->End.Win ? "win" : "loss") << '\n';
    }
    return 0;
}

} // namespace App
