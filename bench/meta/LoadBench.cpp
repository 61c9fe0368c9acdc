// Loading all nineteen design tables from their packed resources into a fresh
// DesignData, as a game does over its first minutes (here all at once). Uses the
// build's packed real content when every table is there, else the fixture workbook.

#include "PeakMemory.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "game/meta/DesignData.h"
#include "game/meta/Tables.h"
#include "game/meta/sheets/Workbook.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>

namespace {

bool HasEveryTable(const std::filesystem::path& root)
{
    bool all = true;
    Meta::AllTables::ForEach(
        [&]<typename Row>() { all = all && std::filesystem::exists(root / "Excel" / Row::Table); });
    return all;
}

// The resource root to load from: the real content, or the fixtures packed into a
// temporary folder.
std::filesystem::path TableRoot()
{
    const std::filesystem::path real(VELTRANA_BENCH_TABLES);
    if (HasEveryTable(real)) {
        std::cerr << "loading the packed real content from " << real << '\n';
        return real;
    }
    const auto packed = std::filesystem::temp_directory_path() / "veltrana-bench-meta";
    const auto workbook = Meta::ImportWorkbook(VELTRANA_BENCH_FIXTURE_SHEETS);
    if (!workbook.Errors.empty() || !Meta::WritePackedTables(workbook, packed).empty()) {
        std::cerr << "the fixture workbook does not import\n";
        std::exit(1);
    }
    std::cerr << "real content incomplete; loading the fixture workbook\n";
    return packed;
}

void LoadAllTables(benchmark::State& state)
{
    const std::filesystem::path root = TableRoot();
    const Engine::Resources resources({ root });
    Engine::Preferences preferences(root / "bench-prefs.json");
    Engine::Random random;
    std::size_t rows = 0;
    for (auto _ : state) {
        Meta::DesignData data(resources, preferences, random);
        rows = 0;
        Meta::AllTables::ForEach([&]<typename Row>() { rows += data.Table<Row>().Count(); });
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["peak_MB"] = static_cast<double>(Bench::PeakResidentBytes()) / (1024.0 * 1024.0);
}

BENCHMARK(LoadAllTables)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });

} // namespace

BENCHMARK_MAIN();
