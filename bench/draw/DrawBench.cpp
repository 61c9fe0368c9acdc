// One drawn frame at 1280 x 720 on the software renderer (offscreen): the widget
// gallery plus 200 world sprites and 50 texts, ten of which change every frame.
// Reports the median and 95th-percentile frame time (update and draw). The argument
// is how many of the 200 sprites are turned: upright sprites are copied as they are,
// turned ones go through the renderer's much slower textured triangles.

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/sdl/OffscreenCapture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/GalleryScene.h"
#include "game/app/Game.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

// Boots a full game on the gallery scene, adds a crowd of sprites and a grid of texts to its
// world, then times each round of text change, world frame and offscreen render. The helpers fill
// the world that the benchmark function's game owns, so they run after the boot and before the
// warm-up frames. Each round's time goes into a list, from which the percentiles are picked once
// the loop has ended.
constexpr int Sprites = 200;
constexpr int Texts = 50;
constexpr int ChangingTexts = 10;

void AddSprites(Engine::World& world, int turned)
{
    const std::array<const char*, 4> art { "gallery/Crest", "gallery/Star", "gallery/Coin0", "gallery/Knob" };
    Engine::GameObject& crowd = world.CreateObject("Crowd");
    Engine::Random& random = world.GetRandom();
    for (int i = 0; i < Sprites; ++i) {
        Engine::GameObject& node = crowd.CreateChild(fmt::format("Sprite{}", i));
        node.GetTransform().SetPosition({ random.Range(-8.5f, 8.5f), random.Range(-4.7f, 4.7f) });
        // An angle is drawn only for the first `turned` sprites, so each of these takes one more
        // number from the shared generator than an upright one. The sizes and positions drawn
        // after it therefore differ from one benchmark argument to the next.
        node.GetTransform().SetLocalRotation(i < turned ? random.Range(1.0f, 359.0f) : 0.0f);
        auto& sprite = node.AddComponent<Engine::SpriteRenderer>();
        sprite.Sprite = art[static_cast<std::size_t>(i) % art.size()];
        sprite.Size = { 0.0f, random.Range(0.4f, 1.2f) };
        sprite.SortingOrder = random.Range(0, 5);
        sprite.AddedTint = i % 10 == 0 ? Engine::Color { 0.49f, 0.49f, 0.49f, 1.0f } : Engine::Color::Black();
    }
}

std::vector<Engine::UI::Text*> AddTexts(Engine::World& world)
{
    Engine::GameObject& canvas = world.CreateObject("TextCanvas");
    canvas.AddComponent<Engine::UI::RectTransform>().StretchToParent();
    canvas.AddComponent<Engine::UI::Canvas>().SortingOrder = 1;
    canvas.AddComponent<Engine::UI::CanvasScaler>();
    std::vector<Engine::UI::Text*> texts;
    for (int i = 0; i < Texts; ++i) {
        Engine::GameObject& node = canvas.CreateChild(fmt::format("Text{}", i));
        auto& rect = node.AddComponent<Engine::UI::RectTransform>();
        // Five columns 360 apart and ten rows 100 apart; the integer division picks the row. Text
        // 7 is in column 2, row 1, and lands at (0, -350).
        rect.AnchoredPosition = { static_cast<float>((i % 5) * 360 - 720), static_cast<float>((i / 5) * 100 - 450) };
        rect.SizeDelta = { 340.0f, 60.0f };
        auto& text = node.AddComponent<Engine::UI::Text>();
        text.FontSize = 24.0f + static_cast<float>(i % 4) * 4.0f;
        text.SetText(
            i % 2 == 0 ? fmt::format("Damage <color=#ff5050>{}</color>", i * 37) : fmt::format("벨트라나 {}", i));
        texts.push_back(&text);
    }
    return texts;
}

double Percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    // Rounds to the nearest rank: four values at 0.5 give 0.5 * 3 + 0.5 = 2, the upper of the two
    // middle ones, and a fraction of 1 stays on the last index. The list must hold a value, as
    // size() - 1 would wrap on an empty one.
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

void GalleryFrame(benchmark::State& state)
{
    App::GameOptions options;
    options.UserDir = std::filesystem::temp_directory_path() / "veltrana-bench-draw";
    App::Game game(std::move(options));
    game.Boot(App::GallerySceneIndex);
    Engine::World& world = game.GetWorld();
    AddSprites(world, static_cast<int>(state.range(0)));
    std::vector<Engine::UI::Text*> texts = AddTexts(world);
    Engine::OffscreenCapture capture(1280, 720);
    // Warm the caches: rasterised sprites, fonts and the static strings.
    for (int i = 0; i < 10; ++i) {
        world.Frame(Engine::Clock::HeadlessFrame);
        capture.Render(world);
    }

    std::vector<double> frameMs;
    int frame = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < ChangingTexts; ++i) {
            // The number differs for each frame and text (frame 3 writes 30 to 39), so no text is
            // ever set to the string it already shows.
            texts[static_cast<std::size_t>(i)]->SetText(fmt::format("Score {}", frame * 10 + i));
        }
        world.Frame(Engine::Clock::HeadlessFrame);
        const Engine::DrawStats stats = capture.Render(world);
        benchmark::DoNotOptimize(stats);
        frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        ++frame;
    }
    state.counters["median_ms"] = Percentile(frameMs, 0.5);
    state.counters["p95_ms"] = Percentile(frameMs, 0.95);
    // One more render, outside the timed loop and with no world frame before it, because the
    // loop's own stats go out of scope with each round.
    const Engine::DrawStats stats = capture.Render(world);
    state.counters["sprites"] = stats.sprites;
    state.counters["widgets"] = stats.widgets;
}

} // namespace

BENCHMARK(GalleryFrame)->ArgName("turned")->Arg(0)->Arg(20)->Arg(67)->Unit(benchmark::kMillisecond)->MinTime(3.0);

BENCHMARK_MAIN();
