#pragma once

#include "engine/core/Component.h"

#include <chrono>
#include <functional>
#include <memory>

namespace Services {

class INotificationService;

// The reminder that brings the player back: one notification some hours after a quit,
// unless reminders are switched off ("PushAlarm" 0). The next start cancels a reminder
// that has not fired. The first instance of a world keeps the job; a second destroys
// its object.
class NotificationManager final : public Engine::Component {
public:
    static constexpr const char* ChannelId = "access";

    // The world's instance, or none.
    static NotificationManager* Instance(Engine::World& world);

    // Set before the object wakes.
    void Use(std::unique_ptr<INotificationService> service,
        std::function<std::chrono::system_clock::time_point()> deviceNow = std::chrono::system_clock::now);

    void Awake() override;
    void OnDestroy() override;

    // The app really quits (not a restart): schedule the reminder by the device clock.
    void OnAppQuit();

private:
    std::unique_ptr<INotificationService> _service;
    std::function<std::chrono::system_clock::time_point()> _deviceNow = std::chrono::system_clock::now;
    bool _ready = false;
};

} // namespace Services
