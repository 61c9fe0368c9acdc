#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace Services {

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    int Importance = 3; // none 0, low 2, default 3, high 4
};

struct Notification {
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    std::chrono::system_clock::time_point FireTime;
};

// The device's local notifications: channels, and notifications scheduled on them.
class INotificationService {
public:
    virtual ~INotificationService() = default;
    // False when the service cannot be used in this run.
    virtual bool Initialise() = 0;
    virtual std::vector<NotificationChannel> Channels() const = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Cancels every notification of the app that has not fired yet.
    virtual void CancelAll() = 0;
    // Schedules `notification`; returns its id.
    virtual int Send(const Notification& notification, const std::string& channelId) = 0;
};

} // namespace Services
