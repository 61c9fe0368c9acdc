#include "game/app/ReplayViewer.h"

#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/OffscreenCapture.h"
#include "engine/platform/sdl/WindowPlatform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/ReplayPlayback.h"
#include "game/app/ReplayRun.h"
#include "game/replay/Replay.h"
#include "game/replay/ReplayReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>

namespace App {

namespace {

constexpr double SeekSeconds = 10.0;

std::optional<::Game::Replay::Replay> Load(const std::filesystem::path& file)
{
    const auto text = Engine::ReadFile(file);
    if (!text) {
        std::cout << "veltrana: cannot read the replay " << file.string() << '\n';
        return std::nullopt;
    }
    try {
        return ::Game::Replay::Replay::FromText(*text);
    } catch (const ::Game::Replay::ReplayFormatError& failure) {
        std::cout << "veltrana: " << file.string() << " is not a replay: " << failure.what() << '\n';
        return std::nullopt;
    }
}

std::string Clock(double seconds)
{
    const int whole = static_cast<int>(seconds);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

// The lines over the replayed match: where it is and how fast, and the keys.
class Overlay {
public:
    explicit Overlay(Engine::World& world)
    {
        Engine::GameObject& root = world.CreateObject("ReplayOverlay");
        world.DontDestroyOnLoad(root);
        root.AddComponent<Engine::UI::RectTransform>().StretchToParent();
        root.AddComponent<Engine::UI::Canvas>().SortingOrder = 100;
        root.AddComponent<Engine::UI::CanvasScaler>();
        _status = &Line(root, "TextReplay", -40, 38);
        Line(root, "TextKeys", -88, 24).SetText("space pause   left/right seek   up/down speed   esc end");
    }

    void Show(const ReplayRun& run, const ::Game::Replay::Replay& replay, const ReplayPlayback& playback)
    {
        _status->SetText(
            fmt::format("REPLAY  {} / {}   x{}{}", Clock(run.Seconds()), Clock(replay.Seconds()), playback.Speed(),
                run.IsDone()              ? "   end"
                    : playback.IsPaused() ? "   paused"
                                          : ""));
    }

private:
    static Engine::UI::Text& Line(Engine::GameObject& root, const char* name, float y, float fontSize)
    {
        Engine::GameObject& line = root.CreateChild(name);
        auto& rect = line.AddComponent<Engine::UI::RectTransform>();
        rect.AnchorMin = { 0.0f, 1.0f };
        rect.AnchorMax = { 0.0f, 1.0f };
        rect.AnchoredPosition = { 400, y };
        rect.SizeDelta = { 720, 50 };
        auto& text = line.AddComponent<Engine::UI::Text>();
        text.FontSize = fontSize;
        text.Horizontal = Engine::UI::HorizontalAlignment::Left;
        text.Color = { 1.0f, 0.92f, 0.55f, 1.0f };
        return text;
    }

    Engine::UI::Text* _status = nullptr;
};

int Watch(const ::Game::Replay::Replay& replay, const ReplayViewOptions& view, const GameOptions& base)
{
    Engine::WindowOptions windowOptions;
    windowOptions.Title = "Veltrana replay";
    windowOptions.Width = base.Width;
    windowOptions.Height = base.Height;
    Engine::WindowPlatform window(std::move(windowOptions));
    auto run = std::make_unique<ReplayRun>(replay, base.DataRoots);
    auto overlay = std::make_unique<Overlay>(run->GetGame().GetWorld());
    run->RunTo(view.From);
    ReplayPlayback playback(*run, view.Speed);
    for (;;) {
        Engine::World& world = run->GetGame().GetWorld();
        window.PumpEvents(world);
        if (world.IsQuitRequested()) {
            break;
        }
        // The viewer's keys steer the playback; none of the input reaches the match.
        Engine::Input& input = world.GetInput();
        const bool back = input.GetKeyDown(Engine::Key::Back);
        std::optional<double> seek;
        if (input.GetKeyDown(Engine::Key::Space)) {
            playback.SetPaused(!playback.IsPaused());
        }
        if (input.GetKeyDown(Engine::Key::Up)) {
            playback.SetSpeed(playback.Speed() * 2);
        }
        if (input.GetKeyDown(Engine::Key::Down)) {
            playback.SetSpeed(playback.Speed() / 2);
        }
        if (input.GetKeyDown(Engine::Key::Right)) {
            seek = run->Seconds() + SeekSeconds;
        }
        if (input.GetKeyDown(Engine::Key::Left)) {
            seek = std::max(0.0, run->Seconds() - SeekSeconds);
        }
        input.BeginFrame();
        if (back) {
            break;
        }
        if (seek && *seek < run->Seconds()) {
            // One game at a time: the old run goes before the new one is built.
            overlay.reset();
            run.reset();
            run = std::make_unique<ReplayRun>(replay, base.DataRoots);
            overlay = std::make_unique<Overlay>(run->GetGame().GetWorld());
            playback.SetRun(*run);
        }
        if (seek) {
            run->RunTo(*seek);
        }
        playback.Advance(window.NextFrameDelta());
        overlay->Show(*run, replay, playback);
        window.Present(run->GetGame().GetWorld());
    }
    if (view.Report) {
        std::cout << ::Game::Replay::RenderReport(replay, run->Stats());
    }
    return 0;
}

int Capture(const ::Game::Replay::Replay& replay, const ReplayViewOptions& view, const GameOptions& base)
{
    ReplayRun run(replay, base.DataRoots);
    Engine::World& world = run.GetGame().GetWorld();
    world.GetSystem<Engine::UI::EventSystem>().SetScreen({ base.Width, base.Height });
    Overlay overlay(world);
    run.RunTo(view.From);
    ReplayPlayback playback(run, view.Speed);
    // One more frame lays the overlay out.
    run.StepFrame();
    overlay.Show(run, replay, playback);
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
    {
        ReplayRun check(*replay, base.DataRoots);
        check.RunToEnd();
        if (!check.Mismatch().empty()) {
            std::cout << "veltrana: " << check.Mismatch() << '\n';
            return 1;
        }
        if (view.Headless && view.Screenshot.empty()) {
            if (view.Report) {
                std::cout << ::Game::Replay::RenderReport(*replay, check.Stats());
            } else {
                std::cout << "replay of " << view.File.string()
                          << " played to its end: " << ::Game::Replay::EndKindName(replay->End.Kind) << ", "
                          << (replay->End.Win ? "win" : "loss") << '\n';
            }
            return 0;
        }
    }
    if (!view.Screenshot.empty()) {
        return Capture(*replay, view, base);
    }
    return Watch(*replay, view, base);
}

} // namespace App
