/*
 * Schedules one reminder when the app quits and clears it on the next start. Awake claims the
 * world's slot, initialises the service and marks the manager ready; OnAppQuit sends nothing
 * unless that succeeded. Use has to run before Awake, which reads the service once and does not
 * try again.
 */
#include "game/services/notifications/NotificationManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/System.h"
#include "engine/core/World.h"
#include "game/meta/BaseRepository.h"
#include "game/meta/StringRepository.h"
#include "game/services/notifications/INotificationService.h"
#include "game/values/PlayerPrefKey.h"

namespace Services {

namespace {

constexpr int ReminderTitleText = 37;

// Which NotificationManager of a world is in charge.
class NotificationSlot final : public Engine::System {
public:
    using System::System;
    NotificationManager* Current = nullptr;
};

} // namespace

NotificationManager* NotificationManager::Instance(Engine::World& world)
{
    return world.GetSystem<NotificationSlot>().Current;
}

void NotificationManager::Use(
    std::unique_ptr<INotificationService> service, std::function<std::chrono::system_clock::time_point()> deviceNow)
{
    _service = std::move(service);
    _deviceNow = std::move(deviceNow);
}

void NotificationManager::Awake()
{
    auto& slot = GetWorld().GetSystem<NotificationSlot>();
    // A duplicate leaves before it is marked ready, so it can neither cancel nor schedule anything
    // while its object is destroyed.
    if (slot.Current != nullptr && slot.Current != this) {
        GetWorld().Destroy(GetGameObject());
        return;
    }
    slot.Current = this;
    // The slot stays claimed on failure: Instance still returns this manager, but a quit schedules
    // nothing.
    if (!_service || !_service->Initialise()) {
        return;
    }
    // Set before the channel check, so the first run and later ones can both schedule.
    _ready = true;
    if (!_service->Channels().empty()) {
        // Installed before: the reminder of the last quit has no reason to fire now.
        _service->CancelAll();
        return;
    }
    _service->RegisterChannel({ ChannelId, "Veltrana", "Veltrana", 3 });
}

void NotificationManager::OnDestroy()
{
    auto& slot = GetWorld().GetSystem<NotificationSlot>();
    // A destroyed duplicate must not empty the slot that the first instance holds.
    if (slot.Current == this) {
        slot.Current = nullptr;
    }
}

void NotificationManager::OnAppQuit()
{
    auto& preferences = GetWorld().GetPreferences();
    if (!_ready || preferences.GetInt(Values::PlayerPrefKey::push) == 0) {
        return;
    }
    // The device's clock, not the game's network time: the phone fires by its own clock.
    const auto fireTime = _deviceNow() + std::chrono::hours(Meta::BaseRepository::GetNotificationHours());
    const Notification reminder { Meta::StringRepository::Get(ReminderTitleText), "", "icon_small", "icon_large",
        fireTime };
    // Each scheduled reminder's id overwrites the one stored at an earlier quit.
    preferences.SetInt(Values::PlayerPrefKey::notification, _service->Send(reminder, ChannelId));
}

} // namespace Services
