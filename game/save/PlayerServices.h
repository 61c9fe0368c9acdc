#pragma once

#include "game/save/IClock.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Save {

// The leaderboard.
class IRankingAPI {
public:
    virtual ~IRankingAPI() = default;
    // Posts the current score and tier of the player.
    virtual void SetRank() = 0;
};

// The cloud saved game of a signed-in player; `done` runs on success only.
class ICloudSave {
public:
    virtual ~ICloudSave() = default;
    virtual void SaveGame(const std::vector<std::uint8_t>& bytes, std::function<void()> done) = 0;
};

// Analytics events with named integer parameters.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void SendEvent(std::string_view name, const std::map<std::string, long long>& parameters = {}) = 0;
};

// Replaces the save file; the reason when it could not, leaving the old file as it was.
class ISaveWriter {
public:
    virtual ~ISaveWriter() = default;
    virtual std::optional<std::string> Write(const std::filesystem::path& path, std::string_view text) = 0;
};

class NoRanking final : public IRankingAPI {
public:
    void SetRank() override { }
};

// Keeps the cloud copy as a file in a local saved-games folder.
class LocalCloudSave final : public ICloudSave {
public:
    explicit LocalCloudSave(std::filesystem::path file)
        : _file(std::move(file))
    {
    }
    void SaveGame(const std::vector<std::uint8_t>& bytes, std::function<void()> done) override;

private:
    std::filesystem::path _file;
};

// One JSON object per line: {"name", "parameters", "time"}.
class AnalyticsFile final : public IAnalytics {
public:
    AnalyticsFile(std::filesystem::path file, const IClock& clock)
        : _file(std::move(file))
        , _clock(clock)
    {
    }
    void SendEvent(std::string_view name, const std::map<std::string, long long>& parameters) override;

private:
    std::filesystem::path _file;
    const IClock& _clock;
};

// Temporary file, flush, rename: a crash mid-write keeps the previous save.
class AtomicFileWriter final : public ISaveWriter {
public:
    std::optional<std::string> Write(const std::filesystem::path& path, std::string_view text) override;
};

// The outside services player data talks to, owned by the game's player state. A
// member left empty gets the local one: the device clock, no leaderboard, the cloud
// copy as "savedgames/veltrana" and analytics as "analytics.jsonl" in the user folder,
// and the atomic file writer.
struct PlayerServices {
    std::unique_ptr<IClock> Clock;
    std::unique_ptr<IRankingAPI> Ranking;
    std::unique_ptr<ICloudSave> Cloud;
    std::unique_ptr<IAnalytics> Analytics;
    std::unique_ptr<ISaveWriter> Writer;

    void FillLocal(const std::filesystem::path& userDataDir);
};

} // namespace Save
