/*
 * Registers itself in the world's ServiceHub as the single backend component and passes version
 * checks, analytics events and sign-out on to other services. The check is answered later, through
 * a callback guarded by _lifetime, which OnDestroy raises.
 */
#include "game/online/BackendAPI.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/save/PlayerState.h"
#include "game/services/IAuthService.h"
#include "game/services/ServiceHub.h"
#include "game/services/ranking/RankingAPI.h"

#include <spdlog/spdlog.h>

namespace Services {

BackendAPI* BackendAPI::Instance(Engine::World& world)
{
    return ServiceHub::Of(world).Backend;
}

void BackendAPI::Awake()
{
    ServiceHub& hub = ServiceHub::Of(GetWorld());
    // The first instance stays registered; a later one destroys its own game object.
    if (hub.Backend != nullptr && hub.Backend != this) {
        GetWorld().Destroy(GetGameObject());
        return;
    }
    hub.Backend = this;
}

void BackendAPI::OnDestroy()
{
    ServiceHub& hub = ServiceHub::Of(GetWorld());
    // A duplicate destroyed by Awake also ends here and must not clear the registration of the
    // instance that stays.
    if (hub.Backend == this) {
        hub.Backend = nullptr;
    }
    _lifetime.Raise();
}

void BackendAPI::VersionCheck()
{
    ServiceAnswers answers = ServiceHub::Of(GetWorld()).Answers();
    const auto call = answers.Begin("dependencyCheck");
    answers.Later(call, _lifetime.Guard([this, call] {
        if (call.Refused) {
            spdlog::error("backend dependencies not available: {}; the leaderboard stays off", ToText(call.Status));
            return;
        }
        _leaderboardOn = true;
        if (RankingAPI* ranking = RankingAPI::Instance()) {
            ranking->SetLeaderboard();
        }
    }));
}

void BackendAPI::SendEvent(std::string_view eventName, const std::map<std::string, long long>& parameters)
{
    // Without a current player state the event is dropped.
    if (Save::PlayerState::HasCurrent()) {
        Save::PlayerState::Current().GetAnalytics().SendEvent(eventName, parameters);
    }
}

void BackendAPI::SignOut()
{
    ServiceHub::Of(GetWorld()).Auth().SignOut();
}

} // namespace Services
