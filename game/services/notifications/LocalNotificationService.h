#pragma once

#include "game/services/notifications/INotificationService.h"

#include <filesystem>
#include <functional>

namespace Services {

// Notifications kept in one JSON file of the user data folder, the desktop's stand-in
// for the phone's notification centre. Every change rewrites the file atomically; ids
// count up across runs. When initialised, a notification whose time has come is marked
// delivered and logged, as the phone would have shown it.
class LocalNotificationService final : public INotificationService {
public:
    using Now = std::function<std::chrono::system_clock::time_point()>;

    explicit LocalNotificationService(std::filesystem::path file, Now now = std::chrono::system_clock::now);

    bool Initialise() override;
    std::vector<NotificationChannel> Channels() const override { return _channels; }
    void RegisterChannel(const NotificationChannel& channel) override;
    void CancelAll() override;
    int Send(const Notification& notification, const std::string& channelId) override;

    enum class State { Scheduled, Delivered, Cancelled };
    struct Entry {
        int Id = 0;
        std::string ChannelId;
        Notification Content;
        State Status = State::Scheduled;
    };
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    void Load();
    void Persist() const;

    std::filesystem::path _file;
    Now _now;
    bool _initialised = false;
    std::vector<NotificationChannel> _channels;
    std::vector<Entry> _entries;
    int _nextId = 1;
};

} // namespace Services
