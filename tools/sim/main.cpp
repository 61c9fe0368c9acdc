// The balance simulator: whole matches of a scripted player against the opponent, from
// battle start to the applied result, each in a game of its own, summed up per AI level.
// Workers are processes (one game runs per process); the table depends only on the
// seed and the flags, never on the number of workers.

#include "MatchRun.h"
#include "SimReport.h"
#include "engine/core/Log.h"
#include "game/values/AppFolders.h"
#include "game/values/Version.h"

#include <CLI/CLI.hpp>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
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

// Runs the jobs whose index falls to `worker` and writes "index outcome" lines.
void RunWorker(const std::vector<Job>& jobs, int worker, int workers, int out)
{
    const auto scratch = std::filesystem::temp_directory_path() / ("veltrana-sim-" + std::to_string(getpid()));
    for (const Job& job : jobs) {
        if (job.Index % workers != worker) {
            continue;
        }
        const Sim::MatchOutcome outcome = Sim::RunMatch(job.Setup, scratch);
        const std::string line = std::to_string(job.Index) + " " + outcome.ToLine() + "\n";
        std::size_t written = 0;
        while (written < line.size()) {
            const ssize_t n = write(out, line.data() + written, line.size() - written);
            if (n <= 0) {
                _exit(3);
            }
            written += static_cast<std::size_t>(n);
        }
    }
}

std::map<int, Sim::MatchOutcome> RunAll(const std::vector<Job>& jobs, int workers)
{
    std::vector<int> pipes;
    std::vector<pid_t> children;
    for (int worker = 0; worker < workers; ++worker) {
        int fds[2];
        if (pipe(fds) != 0) {
            throw std::runtime_error("cannot make a pipe");
        }
        const pid_t child = fork();
        if (child < 0) {
            throw std::runtime_error("cannot start a worker");
        }
        if (child == 0) {
            close(fds[0]);
            RunWorker(jobs, worker, workers, fds[1]);
            close(fds[1]);
            _exit(0);
        }
        close(fds[1]);
        pipes.push_back(fds[0]);
        children.push_back(child);
    }
    // The progress line only on a terminal.
    const bool progress = isatty(STDERR_FILENO) != 0;
    std::map<int, Sim::MatchOutcome> outcomes;
    std::vector<std::string> pending(pipes.size());
    std::size_t open = pipes.size();
    while (open > 0) {
        std::vector<pollfd> polls;
        for (const int fd : pipes) {
            polls.push_back({ fd, POLLIN, 0 });
        }
        if (poll(polls.data(), polls.size(), -1) < 0) {
            continue;
        }
        for (std::size_t i = 0; i < polls.size(); ++i) {
            if (pipes[i] < 0 || (polls[i].revents & (POLLIN | POLLHUP)) == 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t n = read(pipes[i], buffer, sizeof buffer);
            if (n <= 0) {
                close(pipes[i]);
                pipes[i] = -1;
                --open;
                continue;
            }
            pending[i].append(buffer, static_cast<std::size_t>(n));
            for (std::size_t end; (end = pending[i].find('\n')) != std::string::npos;) {
                const std::string line = pending[i].substr(0, end);
                pending[i].erase(0, end + 1);
                const std::size_t space = line.find(' ');
                outcomes[std::stoi(line.substr(0, space))] = Sim::MatchOutcome::FromLine(line.substr(space + 1));
                if (progress) {
                    std::fprintf(stderr, "\r%zu/%zu matches", outcomes.size(), jobs.size());
                }
            }
        }
    }
    if (progress) {
        std::fprintf(stderr, "\n");
    }
    for (const pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            throw std::runtime_error("a worker failed");
        }
    }
    return outcomes;
}

} // namespace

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
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    bool csv = false;
    bool json = false;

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
                base.Traits[values[0]] = values[1];
            }
        }
        for (int level = firstLevel; level <= lastLevel; ++level) {
            for (int match = 0; match < matches; ++match) {
                Job job;
                job.Index = static_cast<int>(all.size());
                job.Setup = base;
                job.Setup.AILevel = level;
                job.Setup.Seed = seed * 1000003ULL + static_cast<std::uint64_t>(job.Index);
                all.push_back(job);
            }
        }
    } catch (const CLI::Error& error) {
        return cli.exit(error);
    }

    try {
        const auto outcomes = RunAll(all, std::min(jobs, static_cast<int>(all.size())));
        std::vector<Sim::LevelSummary> levels;
        for (int level = firstLevel; level <= lastLevel; ++level) {
            std::vector<Sim::MatchOutcome> ofLevel;
            for (const Job& job : all) {
                if (job.Setup.AILevel == level) {
                    ofLevel.push_back(outcomes.at(job.Index));
                }
            }
            levels.push_back(Sim::LevelSummary::Of(level, ofLevel));
        }
        std::cout << Sim::Render(levels, csv ? Sim::Format::Csv : json ? Sim::Format::Json : Sim::Format::Table);
    } catch (const std::exception& failure) {
        std::cerr << "veltrana-sim: " << failure.what() << '\n';
        return 1;
    }
    return 0;
}
