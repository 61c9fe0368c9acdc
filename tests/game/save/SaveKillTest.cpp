// Kills the save loop with SIGKILL at random moments, again and again over one user
// folder. After each kill the save file must decode, hold no state older than the last
// one acknowledged, and the next start must load exactly that file and clean every
// temporary file the kill left. A few kills land during start-up, the rest during saves.
#include "game/save/SaveCipher.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

int Kills()
{
    const char* kills = std::getenv("VELTRANA_KILLS");
    return kills != nullptr ? std::atoi(kills) : 200;
}

// The loop running in a child process, its output read line by line.
class Loop {
public:
    explicit Loop(const std::filesystem::path& user)
    {
        int out[2];
        if (::pipe(out) != 0) {
            throw std::runtime_error("no pipe");
        }
        _pid = ::fork();
        if (_pid == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            ::execl(VELTRANA_SAVE_KILL_LOOP, VELTRANA_SAVE_KILL_LOOP, user.c_str(), nullptr);
            ::_exit(127);
        }
        ::close(out[1]);
        _out = out[0];
    }
    ~Loop()
    {
        Kill();
        ::close(_out);
    }

    // The next whole line, or nothing when none came by `until` (or the loop is gone).
    std::optional<std::string> Line(Clock::time_point until)
    {
        for (;;) {
            if (const auto end = _buffer.find('\n'); end != std::string::npos) {
                std::string line = _buffer.substr(0, end);
                _buffer.erase(0, end + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            pollfd ready { _out, POLLIN, 0 };
            if (left <= 0 || ::poll(&ready, 1, static_cast<int>(left)) <= 0) {
                return std::nullopt;
            }
            char chunk[256];
            const ssize_t got = ::read(_out, chunk, sizeof chunk);
            if (got <= 0) {
                return std::nullopt;
            }
            _buffer.append(chunk, static_cast<std::size_t>(got));
        }
    }

    // Reads what is said by `until`, keeping the highest acknowledged gold, and stops
    // early once `count` acknowledgements came (0: only what is already said).
    void TakeAcks(long long& acked, int count = 0, Clock::time_point until = Clock::now())
    {
        int seen = 0;
        while (const auto line = Line(count > seen ? until : Clock::now())) {
            if (line->rfind("acked ", 0) == 0) {
                acked = std::max(acked, std::stoll(line->substr(6)));
                ++seen;
            }
        }
    }

    void Kill()
    {
        if (_pid > 0) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
            _pid = -1;
        }
    }

private:
    pid_t _pid = -1;
    int _out = -1;
    std::string _buffer;
};

// The gold of the save file, or nothing when there is no file; fails the test when the
// file does not decode.
std::optional<long long> GoldOnDisk(const std::filesystem::path& user)
{
    const auto file = user / "save";
    if (!std::filesystem::exists(file)) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    const auto json = Save::SaveCipher::Decrypt(text.str(), error);
    EXPECT_TRUE(json) << "the save file does not decode: " << error;
    if (!json) {
        return -1;
    }
    const auto parsed = nlohmann::json::parse(*json, nullptr, false);
    EXPECT_TRUE(parsed.is_object()) << "the save file is not a JSON object";
    return parsed.is_object() ? parsed["_currency"]["_gold"].get<long long>() : -1;
}

std::set<std::string> Temporaries(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().filename().string().find(".tmp.") != std::string::npos) {
            names.insert(entry.path().string());
        }
    }
    return names;
}

TEST(SaveKill, EveryKillLeavesTheLastAcknowledgedSaveAndNothingBehindAfterTheNextStart)
{
    const Testing::TempDir user;
    std::mt19937 random(20261225);
    std::uniform_int_distribution<int> duringSaves(0, 20);
    std::uniform_int_distribution<int> acksFirst(0, 2);
    long long acked = -1;
    int killsDuringSaves = 0;
    std::set<std::string> left;
    std::optional<long long> leftOnDisk;
    const int kills = Kills();
    for (int kill = 0; kill <= kills; ++kill) {
        SCOPED_TRACE("start " + std::to_string(kill));
        Loop loop(user.Path());
        const bool duringStart = kill % 10 == 3;
        if (duringStart) {
            std::this_thread::sleep_for(std::chrono::milliseconds(duringSaves(random)));
            loop.Kill();
        } else {
            const auto loaded = loop.Line(Clock::now() + std::chrono::seconds(20));
            ASSERT_TRUE(loaded && loaded->rfind("loaded ", 0) == 0) << "the loop did not start";
            const long long gold = std::stoll(loaded->substr(7));
            EXPECT_EQ(gold, leftOnDisk.value_or(0)) << "the start loads the file the kill left";
            EXPECT_GE(gold, acked) << "an acknowledged save was lost";
            for (const std::string& name : left) {
                EXPECT_FALSE(std::filesystem::exists(name)) << name << " was left by a kill and not cleaned";
            }
            if (kill == kills) {
                break; // the last start only checks what the last kill left
            }
            // A few saves land first (on a busy machine one write can take longer than
            // the wait below), then the kill falls anywhere in the write cycle.
            loop.TakeAcks(acked, acksFirst(random), Clock::now() + std::chrono::seconds(10));
            std::this_thread::sleep_for(std::chrono::milliseconds(duringSaves(random)));
            loop.TakeAcks(acked);
            loop.Kill();
            ++killsDuringSaves;
        }
        loop.TakeAcks(acked);
        leftOnDisk = GoldOnDisk(user.Path());
        if (leftOnDisk) {
            EXPECT_GE(*leftOnDisk, acked) << "the file holds a state older than one acknowledged";
        } else {
            EXPECT_EQ(acked, -1) << "the file is gone after a save was acknowledged";
        }
        const auto temporaries = Temporaries(user.Path());
        const auto backups = Temporaries(user.Path() / "backups");
        left = temporaries;
        left.insert(backups.begin(), backups.end());
        if (HasFailure()) {
            return;
        }
    }
    EXPECT_GT(acked, 0) << "no save was acknowledged at all";
    RecordProperty("kills_during_saves", killsDuringSaves);
}

} // namespace
