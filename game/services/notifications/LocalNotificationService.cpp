/*
 * Keeps channels and notifications in memory and mirrors them in one JSON file, rewritten whole
 * after a change. Initialise reads the file once and marks as delivered what came due while the
 * game was closed. It has to come before the other calls, whose first write would otherwise
 * replace the saved list.
 */
#include "game/services/notifications/LocalNotificationService.h"

#include "engine/core/FileSystem.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace Services {

namespace {

using Clock = std::chrono::system_clock;

// These names are stored in the file and read back through StateFromName, so changing one makes
// files that hold the old name unreadable.
const char* StateName(LocalNotificationService::State state)
{
    switch (state) {
    case LocalNotificationService::State::Scheduled:
        return "scheduled";
    case LocalNotificationService::State::Delivered:
        return "delivered";
    case LocalNotificationService::State::Cancelled:
        return "cancelled";
    }
    return "cancelled";
}

std::optional<LocalNotificationService::State> StateFromName(const std::string& name)
{
    // A new state must join this list, or a file holding it is rejected as damaged.
    for (auto state : { LocalNotificationService::State::Scheduled, LocalNotificationService::State::Delivered,
             LocalNotificationService::State::Cancelled }) {
        if (name == StateName(state)) {
            return state;
        }
    }
    return std::nullopt;
}

std::int64_t ToSeconds(Clock::time_point time)
{
    // Drops the fraction: 10.9 seconds is stored as 10, so a reloaded notification can fall due
    // slightly early.
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

} // namespace

LocalNotificationService::LocalNotificationService(std::filesystem::path file, Now now)
    : _file(std::move(file))
    , _now(std::move(now))
{
}

void LocalNotificationService::Load()
{
    const auto text = Engine::ReadFile(_file);
    if (!text) {
        return;
    }
    // The false turns off parse exceptions; bad text gives a discarded value, thrown by hand below
    // to share the one recovery path.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    try {
        if (json.is_discarded()) {
            throw std::invalid_argument("not JSON");
        }
        // A missing key or a wrong type throws, here and for the entries, so one bad item discards
        // the whole file.
        for (const auto& channel : json.at("channels")) {
            _channels.push_back(
                { channel.at("id"), channel.at("name"), channel.at("description"), channel.at("importance") });
        }
        for (const auto& entry : json.at("entries")) {
            const auto state = StateFromName(entry.at("state"));
            if (!state) {
                throw std::invalid_argument("unknown state");
            }
            Notification content { entry.at("title"), entry.at("text"), entry.at("smallIcon"), entry.at("largeIcon"),
                Clock::time_point(std::chrono::seconds(entry.at("fireTime").get<std::int64_t>())) };
            _entries.push_back({ entry.at("id"), entry.at("channel"), std::move(content), *state });
        }
        _nextId = json.at("nextId");
    } catch (const std::exception& error) {
        // A damaged file loses only old reminders: start again from an empty centre.
        spdlog::warn("notifications: {} is unreadable ({}); starting afresh", _file.string(), error.what());
        _channels.clear();
        _entries.clear();
        _nextId = 1;
    }
    for (const auto& entry : _entries) {
        // Guards against a stored counter that lags behind: with nextId 3 and an entry 7, the next
        // id is 8.
        _nextId = std::max(_nextId, entry.Id + 1);
    }
}

void LocalNotificationService::Persist() const
{
    nlohmann::json channels = nlohmann::json::array();
    for (const auto& channel : _channels) {
        channels.push_back({ { "id", channel.Id }, { "name", channel.Name }, { "description", channel.Description },
            { "importance", channel.Importance } });
    }
    nlohmann::json entries = nlohmann::json::array();
    for (const auto& entry : _entries) {
        entries.push_back({ { "id", entry.Id }, { "channel", entry.ChannelId }, { "title", entry.Content.Title },
            { "text", entry.Content.Text }, { "smallIcon", entry.Content.SmallIcon },
            { "largeIcon", entry.Content.LargeIcon }, { "fireTime", ToSeconds(entry.Content.FireTime) },
            { "state", StateName(entry.Status) } });
    }
    const nlohmann::json json = { { "channels", channels }, { "entries", entries }, { "nextId", _nextId } };
    // A failed write is only logged. Memory keeps the change, and the next Persist writes the full
    // state again.
    if (const auto failure = Engine::WriteFileAtomically(_file, json.dump(2))) {
        spdlog::warn("notifications: cannot write {}: {}", _file.string(), *failure);
    }
}

bool LocalNotificationService::Initialise()
{
    if (_initialised) {
        return true;
    }
    // Set before loading, so a second call cannot append the file's contents again.
    _initialised = true;
    Load();
    const auto now = _now();
    bool changed = false;
    for (auto& entry : _entries) {
        // A time equal to now counts as due.
        if (entry.Status == State::Scheduled && entry.Content.FireTime <= now) {
            entry.Status = State::Delivered;
            changed = true;
            spdlog::info("notification {} delivered while the game was closed: \"{}\"", entry.Id, entry.Content.Title);
        }
    }
    if (changed) {
        Persist();
    }
    return true;
}

void LocalNotificationService::RegisterChannel(const NotificationChannel& channel)
{
    // Keeps ids unique: registering a known channel replaces it and moves it to the end.
    std::erase_if(_channels, [&](const NotificationChannel& known) { return known.Id == channel.Id; });
    _channels.push_back(channel);
    Persist();
}

void LocalNotificationService::CancelAll()
{
    // Delivered entries keep their state, and cancelled ones stay in the list and in the file.
    for (auto& entry : _entries) {
        if (entry.Status == State::Scheduled) {
            entry.Status = State::Cancelled;
        }
    }
    Persist();
}

int LocalNotificationService::Send(const Notification& notification, const std::string& channelId)
{
    // The raised counter is saved in the same write as the entry, so the next run continues after
    // this id.
    const int id = _nextId++;
    _entries.push_back({ id, channelId, notification, State::Scheduled });
    Persist();
    return id;
}

} // namespace Services
