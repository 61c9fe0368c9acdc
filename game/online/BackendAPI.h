#pragma once

#include "engine/core/Component.h"
#include "game/services/Generation.h"

#include <map>
#include <string>
#include <string_view>

namespace Services {

// The backend platform: its dependency check, which switches the leaderboard on,
// the analytics events, and the authentication sign-out. The local platform's check
// answers available unless the fault "dependencyCheck" forces another status.
class BackendAPI : public Engine::Component {
public:
    static BackendAPI* Instance(Engine::World& world);

    void VersionCheck();
    bool IsLeaderboardOn() const { return _leaderboardOn; }
    void SendEvent(std::string_view eventName, const std::map<std::string, long long>& parameters = {});
    void SignOut();

    void Awake() override;
    void OnDestroy() override;

private:
    Generation _lifetime;
    bool _leaderboardOn = false;
};

} // namespace Services
