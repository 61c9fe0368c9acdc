// Whole 240-second matches, headless: how many times faster than real time the
// battle runs, and what one physics step costs with everything it drives.
//   FullMatch         both sides summon a steady stream of heroes (about twenty alive)
//   MatchAgainstTheAI the scripted player taps its summon row and casts its spell
//                     against the real opponent, which summons, merges and casts too

#include "ScratchFolder.h"
#include "game/app/Game.h"
#include "game/battle/harness/BattleHarness.h"
#include "game/battle/lane/HpCheckerWithSlider.h"
#include "game/battle/units/CharacterHolder.h"
#include "game/battle/units/King.h"
#include "game/match/MatchDressing.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

namespace {

constexpr double MatchSeconds = 240;
constexpr double SummonEvery = 3.0;
// Kings that outlast any push, so that the stream fills the whole match.
constexpr float KingHp = 1e7F;

Game::Battle::HarnessSetup SteadyStream()
{
    Game::Battle::HarnessSetup setup;
    setup.Seed = 21;
    setup.TimeLimit = MatchSeconds;
    int n = 0;
    for (double at = 0; at < MatchSeconds; at += SummonEvery, ++n) {
        const int id = 1 + n % 5;
        const int star = 1 + n % 3;
        setup.Summons.push_back({ at, true, id, star, 1 });
        setup.Summons.push_back({ at, false, id, star, 1 });
    }
    return setup;
}

// The player taps the row's first card every 3 s and casts its poison whenever it is
// ready; the opponent of AI row 15 plays with its own spells.
Game::Battle::HarnessSetup AgainstTheAI()
{
    Game::Battle::HarnessSetup setup;
    setup.Seed = 21;
    setup.TimeLimit = MatchSeconds;
    setup.YourKingId = 15;
    setup.UseSummonRow = true;
    setup.PlayerTraits = { { 6, 2 } };
    for (double at = 1.5; at < MatchSeconds; at += SummonEvery) {
        setup.Taps.push_back({ at, 0 });
    }
    for (double at = 5; at < MatchSeconds; at += 21) {
        setup.SpellPresses.push_back(at);
    }
    setup.DressScene = [](Engine::World& world, const Game::Battle::BattleLane& lane, Game::Battle::BattleHud& hud) {
        Game::Match::MatchDressing::Dress(world, lane, hud, {});
    };
    return setup;
}

void RunMatches(benchmark::State& state, const Game::Battle::HarnessSetup& script)
{
    double gameSeconds = 0;
    double wallSeconds = 0;
    long long steps = 0;
    long long aliveSamples = 0;
    long long aliveTotal = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ScratchFolder folder("battle");
        Game::Battle::HarnessSetup setup = script;
        App::GameOptions options;
        options.Seed = setup.Seed;
        options.UserDir = folder.Path();
        auto game = std::make_unique<App::Game>(std::move(options));
        auto harness = std::make_unique<Game::Battle::BattleHarness>(std::move(setup), game->GetWorld());
        auto& holder = Game::Battle::CharacterHolder::Instance(harness->GetWorld());
        harness->Step();
        for (const bool isMine : { true, false }) {
            holder.GetKing(isMine)->GetHpChecker().Enabling(KingHp, isMine);
        }
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        long long frame = 0;
        while (harness->Step()) {
            if (++frame % 60 == 0) {
                aliveTotal += holder.GetCount(true) + holder.GetCount(false);
                ++aliveSamples;
            }
        }
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds += harness->Time();
        steps += harness->PhysicsSteps();

        state.PauseTiming();
        harness.reset();
        game.reset();
        state.ResumeTiming();
    }
    state.counters["real_time_factor"] = gameSeconds / wallSeconds;
    state.counters["us_per_physics_step"] = wallSeconds * 1e6 / static_cast<double>(steps);
    state.counters["heroes_alive_mean"] = aliveSamples > 0 ? static_cast<double>(aliveTotal) / aliveSamples : 0;
    state.counters["game_seconds"] = gameSeconds / static_cast<double>(state.iterations());
}

void FullMatch(benchmark::State& state)
{
    RunMatches(state, SteadyStream());
}

void MatchAgainstTheAI(benchmark::State& state)
{
    RunMatches(state, AgainstTheAI());
}

BENCHMARK(FullMatch)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(MatchAgainstTheAI)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
