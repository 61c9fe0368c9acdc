#pragma once

#include "engine/core/Component.h"
#include "game/services/Generation.h"
#include "game/services/IUpdateService.h"

#include <optional>

namespace Services {

// The behaviour of the popup "VersionCheckPopup", added to it when it is first
// fetched. The popup blocks play while a newer version is published: no close button, the back key does
// not close it, and "ButtonGo" starts the immediate update (again after a cancelled or
// failed one).
class VersionCheckPopup : public Engine::Component {
public:
    static VersionCheckPopup& Of(Engine::World& world);

    // Keeps the update service and what it offers, and shows the popup.
    void Set(IUpdateService& appUpdateManager, const UpdateInfo& appUpdateInfo);
    void UpdateApp();
    std::optional<UpdateOutcome> LastOutcome() const { return _lastOutcome; }

    void Awake() override;
    void OnDestroy() override;

private:
    Generation _lifetime;
    IUpdateService* _appUpdateManager = nullptr;
    UpdateInfo _appUpdateInfoResult;
    std::optional<UpdateOutcome> _lastOutcome;
};

} // namespace Services
