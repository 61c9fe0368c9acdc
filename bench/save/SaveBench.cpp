// Encoding plus decoding of a late-game save (every hero levelled, every trait taken,
// every record filled, a full shop and product history) over the real design sheets.
// Reports the time per encode + decode (median of the repetitions) and the heap
// allocations each one makes. Target: at most 1 ms together.
//
// The main loop's cost of one immediate save: with the file written on the main loop
// (encode, write, flush to disk, rename: how the game saved before the writer thread)
// and as the game saves now (encode, hand the text to the writer thread, run the
// answers that have come).

#include "PeakMemory.h"
#include "engine/core/FileSystem.h"
#include "engine/core/World.h"
#include "game/app/Game.h"
#include "game/meta/TraitRepository.h"
#include "game/meta/sheets/Workbook.h"
#include "game/save/PlayerState.h"
#include "game/save/SaveCipher.h"
#include "game/save/UserDB.h"
#include "game/services/ResultQueue.h"
#include "game/services/ServiceHub.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

namespace {
std::atomic<std::size_t> allocations { 0 };
}

void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace {

// One game over the design sheets with a late-game player loaded.
struct LateGame {
    LateGame()
    {
        const auto root = std::filesystem::temp_directory_path() / "veltrana-bench-save";
        std::filesystem::remove_all(root);
        const auto workbook = Meta::ImportWorkbook(VELTRANA_SHEETS_DIR);
        if (!workbook.Errors.empty() || !Meta::WritePackedTables(workbook, root / "data").empty()) {
            throw std::runtime_error("the design sheets do not pack");
        }
        App::GameOptions options;
        options.UserDir = root / "user";
        options.DataRoots = { root / "data" };
        game = std::make_unique<App::Game>(std::move(options));
        state = &game->GetPlayerState();
        state->GetSaveRepository().SetGuestData();
        Fill();
    }

    void Fill()
    {
        using Save::RecordType;
        Save::Json json = state->GetSaveRepository().GetSaveData().ToJson();
        for (auto& [id, hero] : json["_heroes"]["_heroes"].items()) {
            hero["_level"] = 20;
            hero["_gemstone"] = 1234;
            hero["_isUnlocked"] = true;
        }
        for (auto& [id, trait] : json["_traitPoints"]["_traits"].items()) {
            trait["_level"] = Meta::TraitRepository::Get(std::stoi(id)).MaxLevel;
        }
        json["_level"] = { { "_level", 40 }, { "_exp", 1234 }, { "_score", 4321 }, { "_scoreRewardLevel", 9 } };
        json["_currency"]["_gold"] = 98765432109LL;
        for (int slot = 0; slot < 8; ++slot) {
            json["_currency"]["_shop"][std::to_string(slot)]
                = { { "_id", slot }, { "_characterId", 1 + slot }, { "_isSpecial", slot == 0 },
                      { "_price", 1000 + slot }, { "_count", 5 }, { "_isPurchased", slot % 2 == 0 } };
        }
        json["_buy"]["_dailyBuy"] = { 7 };
        json["_buy"]["_passBuy"] = { 10 };
        json["_buy"]["_onceBuy"] = { 1, 2, 3, 9 };
        json["_buy"]["_adReward"] = { { "11", 3 }, { "12", 2 } };
        json["_buy"]["_premiumPassRewarded"] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 };
        json["_buy"]["_freePassRewarded"] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 };
        auto& save = state->GetSaveRepository();
        late = save.ReadSaveText(json.dump(2));
        // Records through their own operations, so every one holds a value.
        Save::RecordData& records = late->GetRecord();
        for (const auto& [id, hero] : json["_heroes"]["_heroes"].items()) {
            for (int use = 0; use < std::stoi(id) % 7 + 1; ++use) {
                records.Get(RecordType::OftenHero).AddRecord(std::stoi(id));
            }
        }
        records.Get(RecordType::PlayTime).AddRecord(12 * 24 * 3600 + 3 * 3600 + 17);
        for (int i = 0; i < 500; ++i) {
            records.Get(RecordType::Win).AddRecord(1);
            records.Get(RecordType::Lose).AddRecord(1);
            records.Get(RecordType::LoginDay).AddRecord(1);
            records.Get(RecordType::Purchase).AddRecord(1);
        }
        records.Get(RecordType::BestTier).AddRecord(12);
        records.Get(RecordType::BestScore).AddRecord(4321);
        records.Get(RecordType::EquipSpell).AddRecord(5);
        // The repository's own state becomes the late game too, for the saves it writes.
        if (Engine::WriteFileAtomically(save.FilePath(), Save::SaveCipher::Encrypt(late->ToJson().dump(2)))) {
            throw std::runtime_error("the late-game save could not be written");
        }
        save.SetGuestData();
    }

    ~LateGame()
    {
        late.reset();
        game.reset();
    }

    std::unique_ptr<App::Game> game;
    Save::PlayerState* state = nullptr;
    std::unique_ptr<Save::SaveData> late;
};

LateGame& Game()
{
    static LateGame game;
    return game;
}

void EncodeAndDecodeLateGameSave(benchmark::State& state)
{
    LateGame& game = Game();
    auto& saves = game.state->GetSaveRepository();
    std::size_t bytes = 0;
    const std::size_t before = allocations.load();
    for (auto _ : state) {
        const std::string file = Save::SaveCipher::Encrypt(game.late->ToJson().dump(2));
        std::string error;
        const auto text = Save::SaveCipher::Decrypt(file, error);
        auto loaded = saves.ReadSaveText(*text);
        benchmark::DoNotOptimize(loaded);
        bytes = file.size();
    }
    state.counters["allocations"]
        = benchmark::Counter(static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
    state.counters["file_bytes"] = static_cast<double>(bytes);
    state.counters["peak_MB"] = static_cast<double>(Bench::PeakResidentBytes()) / (1024.0 * 1024.0);
}
BENCHMARK(EncodeAndDecodeLateGameSave)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

void EncodeOnly(benchmark::State& state)
{
    LateGame& game = Game();
    const std::size_t before = allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Save::SaveCipher::Encrypt(game.late->ToJson().dump(2)));
    }
    state.counters["allocations"]
        = benchmark::Counter(static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(EncodeOnly)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

void DecodeOnly(benchmark::State& state)
{
    LateGame& game = Game();
    auto& saves = game.state->GetSaveRepository();
    const std::string file = Save::SaveCipher::Encrypt(game.late->ToJson().dump(2));
    const std::size_t before = allocations.load();
    for (auto _ : state) {
        std::string error;
        auto loaded = saves.ReadSaveText(*Save::SaveCipher::Decrypt(file, error));
        benchmark::DoNotOptimize(loaded);
    }
    state.counters["allocations"]
        = benchmark::Counter(static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(DecodeOnly)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

void MainLoopSaveWritingTheFileItself(benchmark::State& state)
{
    LateGame& game = Game();
    auto& saves = game.state->GetSaveRepository();
    const auto file = saves.FilePath();
    for (auto _ : state) {
        if (Engine::WriteFileAtomically(file, saves.GetSaveString())) {
            state.SkipWithError("the save could not be written");
        }
    }
}
BENCHMARK(MainLoopSaveWritingTheFileItself)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void MainLoopSaveHandedToTheWriterThread(benchmark::State& state)
{
    LateGame& game = Game();
    auto& saves = game.state->GetSaveRepository();
    Services::ResultQueue& answers = *Services::ServiceHub::Of(game.game->GetWorld()).Results();
    for (auto _ : state) {
        saves.SaveImmediate(true);
        answers.Drain();
    }
    // Past the timed loop: the thread ends what it was handed before the next run.
    game.state->GetWriter().Finish();
}
BENCHMARK(MainLoopSaveHandedToTheWriterThread)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
