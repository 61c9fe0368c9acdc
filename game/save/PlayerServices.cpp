/*
 * Supplies the local versions of the services player data talks to, and FillLocal puts them into
 * the members that are still empty. A failed write of the cloud copy or of an event ends as a
 * logged warning, while the save writer hands its reason back to the caller.
 */
#include "game/save/PlayerServices.h"

#include "engine/core/FileSystem.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <ctime>
#include <fstream>

namespace Save {

DateTime DeviceClock::GetNow() const
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local {};
    localtime_r(&seconds, &local);
    // The instant itself stays UTC and the local offset goes beside it in minutes: 7200 seconds
    // become 120.
    return DateTime { std::chrono::time_point_cast<TimeSpan>(now),
        std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff)) };
}

void LocalCloudSave::SaveGame(const std::vector<std::uint8_t>& bytes, std::function<void()> done)
{
    std::error_code error;
    // This overload reports through `error` instead of throwing.
    std::filesystem::create_directories(_file.parent_path(), error);
    const auto failure = Engine::WriteFileAtomically(
        _file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (failure) {
        spdlog::warn("cloud save not written: {}", *failure);
        return;
    }
    if (done) {
        done();
    }
}

void AnalyticsFile::SendEvent(std::string_view name, const std::map<std::string, long long>& parameters)
{
    // The ordered type writes the members in the order they are set here.
    nlohmann::ordered_json line;
    line["name"] = name;
    line["parameters"] = parameters;
    line["time"] = _clock.GetNow().ToIso();
    // Append mode keeps the lines of earlier events.
    std::ofstream out(_file, std::ios::app | std::ios::binary);
    out << line.dump() << '\n';
    if (!out) {
        spdlog::warn("analytics event {} not written to {}", name, _file.string());
    }
}

std::optional<std::string> AtomicFileWriter::Write(const std::filesystem::path& path, std::string_view text)
{
    return Engine::WriteFileAtomically(path, text);
}

void PlayerServices::FillLocal(const std::filesystem::path& userDataDir)
{
    if (!Clock) {
        Clock = std::make_unique<DeviceClock>();
    }
    if (!Ranking) {
        Ranking = std::make_unique<NoRanking>();
    }
    if (!Cloud) {
        Cloud = std::make_unique<LocalCloudSave>(userDataDir / "savedgames" / "veltrana");
    }
    if (!Analytics) {
        // Has to follow the clock step: the analytics file keeps a reference to `*Clock`, so Clock
        // must be filled by now and must not be replaced afterwards.
        Analytics = std::make_unique<AnalyticsFile>(userDataDir / "analytics.jsonl", *Clock);
    }
    if (!Writer) {
        Writer = std::make_unique<AtomicFileWriter>();
    }
}

} // namespace Save
