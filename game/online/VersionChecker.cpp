/*
 * Makes one update request at start and shows the popup only when it succeeds and reports an
 * available version.
 */
#include "game/online/VersionChecker.h"

#include "engine/core/World.h"
#include "game/online/VersionCheckPopup.h"
#include "game/services/IUpdateService.h"
#include "game/services/ServiceHub.h"

namespace Services {

void VersionChecker::Start()
{
    Engine::World& world = GetWorld();
    IUpdateService& updates = ServiceHub::Of(world).Updates();
    // The guard drops the answer if this component is destroyed before it comes.
    updates.GetUpdateInfo(_lifetime.Guard([&world, &updates](const UpdateInfo& info) {
        if (!info.Succeeded || info.Availability != UpdateAvailability::Available) {
            return;
        }
        VersionCheckPopup::Of(world).Set(updates, info);
    }));
}

} // namespace Services
