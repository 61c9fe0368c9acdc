// The balance simulator: whole matches of a scripted player against the opponent, from
// battle start to the applied result, each in a game of its own, summed up per AI level.
// Workers are processes (one game runs per process); the table depends only on the
// seed and the flags, never on the number of workers. A career is one player's matches
// in a row, the save carried from each to the next, summed up per AI level reached.

#include "MatchRun.h"
#include "SimReport.h"
#include "WorkerPool.h"
#include "engine/core/Log.h"
#include "game/values/AppFolders.h"
#include "game/values/Version.h"

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <charconv>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Job {
    int Index = 0;
    Sim::MatchSetup Setup;
};

// Splits the text at the separator and takes each part only if from_chars consumes it whole: "1,2"
// gives 1 and 2, while "3x", an empty part as in "1,,2" or a number too large for int throws.
// Empty text gives an empty list. The error is a CLI one, so main reports it like any other bad
// option.
std::vector<int> ParseInts(const std::string& text, char separator)
{
    std::vector<int> values;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, separator)) {
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (error != std::errc() || end != part.data() + part.size()) {
            throw CLI::ValidationError("not a whole number: '" + part + "'");
        }
        values.push_back(value);
    }
    return values;
}

} // namespace

// Runs in two stages with separate error paths. The options are first expanded into a list of
// jobs, where bad values leave through cli.exit; then the matches run, and an exception there is
// printed and returns 1. Both the career and the worker path end in the same list of outcomes,
// which is grouped by level and rendered once.
int main(int argc, char** argv)
{
    int matches = 100;
    int aiLevel = 1;
    std::string sweep;
    std::uint64_t seed = 1;
    std::string deck;
    int heroLevel = 0;
    std::string traits;
    std::string policy = "sensible";
    // hardware_concurrency may return 0 when the core count is unknown, hence the floor of one.
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    bool csv = false;
    bool json = false;
    bool career = false;

    CLI::App cli { "veltrana-sim: whole scripted matches against the opponent, summed up per AI level" };
    cli.add_option("--matches", matches, "matches per AI level")->check(CLI::PositiveNumber);
    cli.add_option("--ai-level", aiLevel, "the AI level played against");
    cli.add_option("--sweep", sweep, "a range of AI levels, as 1..10")->excludes("--ai-level");
    cli.add_option("--seed", seed, "seed of the whole run");
    cli.add_option("--deck", deck, "the player's five heroes, as 1,2,3,4,5");
    cli.add_option("--hero-level", heroLevel, "level of the deck's heroes (default: a new player's)");
    cli.add_option("--traits", traits, "trait levels, as 16:2,14:1");
    cli.add_option("--policy", policy, "the scripted player")->check(CLI::IsMember({ "sensible", "random", "idle" }));
    cli.add_option("--jobs", jobs, "worker processes (default: all cores)")->check(CLI::PositiveNumber);
    cli.add_flag("--career", career, "one player's --matches matches in a row from --ai-level, the save carried over")
        ->excludes("--sweep");
    auto* csvFlag = cli.add_flag("--csv", csv, "comma-separated output");
    cli.add_flag("--json", json, "JSON output")->excludes(csvFlag);
    cli.set_version_flag("--version", std::string("veltrana-sim ") + std::string(Values::Version::Name()));
    CLI11_PARSE(cli, argc, argv);

    Engine::InitLogging(Values::AppFolders::appName, "off");
    int firstLevel = aiLevel;
    int lastLevel = aiLevel;
    std::vector<Job> all;
    try {
        if (!sweep.empty()) {
            const std::size_t dots = sweep.find("..");
            if (dots == std::string::npos) {
                throw CLI::ValidationError("--sweep takes a range such as 1..10");
            }
            firstLevel = ParseInts(sweep.substr(0, dots), ',').at(0);
            lastLevel = ParseInts(sweep.substr(dots + 2), ',').at(0);
        }
        Sim::MatchSetup base;
        // The dereference relies on the IsMember check of --policy, which lets only the listed
        // names through.
        base.Policy = *App::ScriptedPlayer::PolicyByName(policy);
        base.HeroLevel = heroLevel;
        if (!deck.empty()) {
            base.Deck = ParseInts(deck, ',');
        }
        if (!traits.empty()) {
            std::stringstream in(traits);
            std::string pair;
            while (std::getline(in, pair, ',')) {
                const auto values = ParseInts(pair, ':');
                if (values.size() != 2) {
                    throw CLI::ValidationError("--traits takes id:level pairs");
                }
                // "16:2,14:1" sets trait 16 to 2 and trait 14 to 1; if an id is given twice, the
                // later level replaces the earlier.
                base.Traits[values[0]] = values[1];
            }
        }
        for (int level = firstLevel; level <= lastLevel; ++level) {
            for (int match = 0; match < matches; ++match) {
                Job job;
                // The index runs on across levels and feeds the seed, so each match has its seed
                // fixed before any worker starts. With --matches 100, level 5 gets indices 400 to
                // 499 in a sweep of 1..10 but 0 to 99 on its own, so the two runs pass different
                // indices to MatchSeed for that level.
                job.Index = static_cast<int>(all.size());
                job.Setup = base;
                job.Setup.AILevel = level;
                job.Setup.Seed = Sim::MatchSeed(seed, job.Index);
                all.push_back(job);
            }
        }
    } catch (const CLI::Error& error) {
        return cli.exit(error);
    }

    try {
        // The progress line only on a terminal.
        const bool progress = isatty(STDERR_FILENO) != 0;
        std::vector<Sim::MatchOutcome> outcomes;
        if (career) {
            // The list can't be empty here: --career excludes --sweep, leaving one level, and
            // --matches must be positive. Only the first job's setup is used, and its derived seed
            // gives way to the plain --seed value.
            Sim::MatchSetup start = all.front().Setup;
            start.Seed = seed;
            const auto scratch
                = std::filesystem::temp_directory_path() / ("veltrana-sim-career-" + std::to_string(getpid()));
            outcomes = Sim::RunCareer(start, matches, scratch);
        } else {
            const auto lines = Sim::RunInWorkers(
                static_cast<int>(all.size()), std::min(jobs, static_cast<int>(all.size())),
                [&all](int index) {
                    // This body runs in the worker after the fork, so getpid differs between
                    // workers and they don't share a scratch path. Computed outside the lambda,
                    // the path would be the same for all of them. The outcome crosses the pipe as
                    // text, which is why it is turned into a line here and parsed again below.
                    const auto scratch
                        = std::filesystem::temp_directory_path() / ("veltrana-sim-" + std::to_string(getpid()));
                    return Sim::RunMatch(all[static_cast<std::size_t>(index)].Setup, scratch).ToLine();
                },
                progress);
            // The map is ordered by job index, so the outcomes come out in the same order
            // whichever worker finished first.
            for (const auto& [index, line] : lines) {
                outcomes.push_back(Sim::MatchOutcome::FromLine(line));
            }
        }
        std::map<int, std::vector<Sim::MatchOutcome>> byLevel;
        for (const Sim::MatchOutcome& outcome : outcomes) {
            // Grouping goes by the level recorded in the outcome, not the one asked for, since a
            // career can move through several levels.
            byLevel[outcome.AILevel].push_back(outcome);
        }
        std::vector<Sim::LevelSummary> levels;
        for (const auto& [level, ofLevel] : byLevel) {
            levels.push_back(Sim::LevelSummary::Of(level, ofLevel));
        }
        if (career) {
            std::cerr << "career: " << outcomes.size() << " matches from AI level " << aiLevel << " to "
                      << outcomes.back().AILevel << '\n';
        }
        // Only the rendered summary goes to standard output; the progress, career and error lines
        // go to standard error, so redirected CSV or JSON stays parseable.
        std::cout << Sim::Render(levels, csv ? Sim::Format::Csv : json ? Sim::Format::Json : Sim::Format::Table);
    } catch (const std::exception& failure) {
        std::cerr << "veltrana-sim: " << failure.what() << '\n';
        return 1;
    }
    return 0;
}
