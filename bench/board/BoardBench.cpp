// The leaderboard's two hot calls on a board of 100,000 player documents: the top
// query (the best half of the board's limit, 50 rows here) and one post (read the own
// document, then update its fields). SQLite always; PostgreSQL when
// $VELTRANA_BOARD_POSTGRES names a server (a throw-away one: the benchmark fills and
// empties its own collection). Google Benchmark reports the mean, median and p95 of the
// repetitions.

#include "game/services/store/PostgresDocumentStore.h"
#include "game/services/store/SqliteDocumentStore.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int Players = 100'000;
constexpr std::size_t TopRows = 50;
const std::string Collection = fmt::format("bench_{}", ::getpid());

void Fill(Services::IDocumentStore& store)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> score(0, 5000);
    for (int i = 0; i < Players; ++i) {
        const auto id = fmt::format("player{:06}", i);
        store.Set(Collection, id,
            { { "Id", id }, { "Name", fmt::format("Player {}", i) }, { "Score", score(random) },
                { "Tier", 1 + i % 20 } });
    }
    store.Set(Collection, "count", { { "count", Players } });
}

// One store per kind, filled once for all its benchmarks.
std::filesystem::path SqliteFolder()
{
    return std::filesystem::temp_directory_path() / fmt::format("veltrana-board-bench-{}", ::getpid());
}

Services::IDocumentStore& Sqlite()
{
    static std::unique_ptr<Services::IDocumentStore> store = [] {
        std::filesystem::create_directories(SqliteFolder());
        return std::make_unique<Services::SqliteDocumentStore>(SqliteFolder() / "board.db");
    }();
    return *store;
}

Services::IDocumentStore* Postgres()
{
    static std::unique_ptr<Services::IDocumentStore> store = []() -> std::unique_ptr<Services::IDocumentStore> {
        const char* connection = std::getenv("VELTRANA_BOARD_POSTGRES");
        if (!connection || !*connection) {
            return nullptr;
        }
        return std::make_unique<Services::PostgresDocumentStore>(connection);
    }();
    return store.get();
}

void Top(benchmark::State& state, Services::IDocumentStore& store)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.Query(Collection, "Score", Services::SortOrder::Descending, TopRows));
    }
}

void Post(benchmark::State& state, Services::IDocumentStore& store)
{
    int round = 0;
    for (auto _ : state) {
        const auto id = fmt::format("player{:06}", (round * 7919) % Players);
        const bool exists = store.Get(Collection, id).has_value();
        store.Update(Collection, id, { { "Name", "Renamed" }, { "Score", 1000 + round % 4000 }, { "Tier", 3 } });
        benchmark::DoNotOptimize(exists);
        ++round;
    }
}

double P95(const std::vector<double>& values)
{
    auto sorted = values;
    std::sort(sorted.begin(), sorted.end());
    return sorted[static_cast<std::size_t>(0.95 * static_cast<double>(sorted.size() - 1))];
}

void Register(const std::string& name, Services::IDocumentStore& store)
{
    Fill(store);
    for (auto [what, run] : { std::pair { "top", &Top }, std::pair { "post", &Post } }) {
        benchmark::RegisterBenchmark(fmt::format("{}/{}", name, what).c_str(), run, std::ref(store))
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(20)
            ->ComputeStatistics("p95", P95)
            ->ReportAggregatesOnly(true);
    }
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    Register("sqlite", Sqlite());
    if (auto* postgres = Postgres()) {
        Register("postgres", *postgres);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(SqliteFolder());
    return 0;
}
