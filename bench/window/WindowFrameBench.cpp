// Frames of the battle in a real window at 1280 x 720: about forty heroes on the lane
// with their art, the summon row, the match clock and the info bars, each frame one
// update of the battle, its drawing and the present. Needs a display (an X server
// such as Xvfb will do). Reports the median, 95th and 99th percentile frame times per
// renderer: `default` is the one the game's window makes (accelerated where a card
// draws, else SDL's software one), `software` is SDL's software renderer. The argument is how many
// heroes are drawn turned, which must cost no more than drawing them upright.
//
// The renderers are made without waiting for the vertical blank, so the figure is the
// frame's own work and not the display's rate.

#include "ScratchFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/SceneRenderer.h"
#include "engine/platform/sdl/SdlLibrary.h"
#include "engine/platform/sdl/WindowRenderer.h"
#include "engine/render/Camera.h"
#include "game/app/Game.h"
#include "game/battle/harness/BattleHarness.h"
#include "game/battle/harness/BattleLane.h"
#include "game/battle/lane/HpCheckerWithSlider.h"
#include "game/battle/units/Character.h"
#include "game/battle/units/CharacterHolder.h"
#include "game/battle/units/King.h"
#include "game/match/MatchDressing.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

constexpr int Width = 1280;
constexpr int Height = 720;
constexpr double MatchSeconds = 240;
// The player summons this often (its row is shown, not tapped) against the real
// opponent, which plays its own row; Kings that cannot fall let the crowd grow to
// about forty before the measured frames begin.
constexpr double SummonEvery = 0.9;
constexpr float KingHp = 1e7F;
constexpr double WarmSeconds = 50;
constexpr int MeasuredFrames = 1200;
// The battle scene's view of the lane, Kings included.
constexpr float LaneHalfHeight = 6.5F;
constexpr float CameraY = 2.0F;

Game::Battle::HarnessSetup CrowdedLane()
{
    Game::Battle::HarnessSetup setup;
    setup.Seed = 21;
    setup.TimeLimit = MatchSeconds;
    setup.YourKingId = 15;
    setup.UseSummonRow = true;
    int n = 0;
    for (double at = 0; at < MatchSeconds; at += SummonEvery, ++n) {
        const int id = 1 + n % 5;
        const int star = 1 + n % 3;
        setup.Summons.push_back({ at, true, id, star, 1 });
    }
    setup.DressScene = [](Engine::World& world, const Game::Battle::BattleLane& lane, Game::Battle::BattleHud& hud) {
        Game::Match::MatchDressing::Dress(world, lane, hud, {});
        Engine::GameObject& camera = lane.Root->CreateChild("Main Camera");
        camera.GetTransform().SetLocalPosition({ 0.0F, CameraY });
        camera.AddComponent<Engine::Camera>().OrthographicSize = LaneHalfHeight;
    };
    return setup;
}

struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

double Percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

std::vector<Game::Battle::Character*> HeroesOnTheLane(Engine::World& world)
{
    std::vector<Game::Battle::Character*> heroes;
    if (Engine::Scene* scene = world.GetActiveScene()) {
        for (std::size_t i = 0; i < scene->GetRootCount(); ++i) {
            for (auto* hero : scene->GetRoot(i).GetComponentsInChildren<Game::Battle::Character>()) {
                heroes.push_back(hero);
            }
        }
    }
    return heroes;
}

// The first `count` heroes' art turned by a steadily changing angle, the rest upright.
void TurnHeroes(Engine::World& world, int count, int frame)
{
    int turned = 0;
    for (Game::Battle::Character* hero : HeroesOnTheLane(world)) {
        Engine::GameObject* sprite = hero->GetGameObject().Find("Character/Sprite");
        if (!sprite) {
            continue;
        }
        const bool turn = turned < count;
        sprite->GetTransform().SetLocalRotation(turn ? static_cast<float>((frame * 3 + turned * 37) % 360) : 0.0f);
        turned += turn ? 1 : 0;
    }
}

void BattleFrames(benchmark::State& state, bool software)
{
    const int turnedHeroes = static_cast<int>(state.range(0));
    // Started once for the whole program: video does not start again after a quit.
    static const Engine::SdlLibrary sdl(true);
    std::unique_ptr<SDL_Window, WindowDeleter> window(
        SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Width, Height, 0));
    if (!window) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(software
            ? Engine::CreateSoftwareWindowRenderer(window.get())
            : Engine::CreateWindowRenderer(window.get(), false));
    if (!renderer) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_RendererInfo info {};
    SDL_GetRendererInfo(renderer.get(), &info);
    state.SetLabel(info.name);

    ScratchFolder folder("window");
    Game::Battle::HarnessSetup setup = CrowdedLane();
    setup.Drawn = true;
    App::GameOptions options;
    options.Seed = setup.Seed;
    options.UserDir = folder.Path();
    auto game = std::make_unique<App::Game>(std::move(options));
    auto harness = std::make_unique<Game::Battle::BattleHarness>(std::move(setup), game->GetWorld());
    Engine::World& world = harness->GetWorld();
    auto& holder = Game::Battle::CharacterHolder::Instance(world);
    harness->Step();
    for (const bool isMine : { true, false }) {
        holder.GetKing(isMine)->GetHpChecker().Enabling(KingHp, isMine);
    }
    auto scene = std::make_unique<Engine::SceneRenderer>(renderer.get());
    // The crowd grows and every sprite, number and text is drawn once into the caches.
    while (harness->Time() < WarmSeconds && harness->Step()) {
        scene->Draw(world);
        SDL_RenderPresent(renderer.get());
    }

    std::vector<double> frameMs;
    long long alive = 0;
    int frame = 0;
    for (auto _ : state) {
        for (int i = 0; i < MeasuredFrames; ++i, ++frame) {
            TurnHeroes(world, turnedHeroes, frame);
            SDL_Event event;
            while (SDL_PollEvent(&event)) { }
            const auto start = std::chrono::steady_clock::now();
            if (!harness->Step()) {
                break;
            }
            const Engine::DrawStats stats = scene->Draw(world);
            SDL_RenderPresent(renderer.get());
            benchmark::DoNotOptimize(stats);
            frameMs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            alive += holder.GetCount(true) + holder.GetCount(false);
        }
    }
    if (frameMs.empty()) {
        state.SkipWithError("the match ended before the measured frames");
        return;
    }
    state.counters["median_ms"] = Percentile(frameMs, 0.5);
    state.counters["p95_ms"] = Percentile(frameMs, 0.95);
    state.counters["p99_ms"] = Percentile(frameMs, 0.99);
    state.counters["heroes_alive_mean"] = static_cast<double>(alive) / static_cast<double>(frameMs.size());
    state.counters["sprites"] = scene->Draw(world).sprites;
    scene.reset();
    harness.reset();
    game.reset();
}

void DefaultRenderer(benchmark::State& state)
{
    BattleFrames(state, false);
}

void SoftwareRenderer(benchmark::State& state)
{
    BattleFrames(state, true);
}

BENCHMARK(DefaultRenderer)->ArgName("turned")->Arg(0)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SoftwareRenderer)->ArgName("turned")->Arg(0)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
