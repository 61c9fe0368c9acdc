#pragma once

#include "game/services/SavedGame.h"
#include "game/services/ServiceStatus.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Services {

// The store's game services: sign-in, a one-time access code for the authentication
// service, and saved games opened by name. Every answer comes later, on the main loop.
class IGameServices {
public:
    using StatusAnswer = std::function<void(ServiceStatus)>;
    using CodeAnswer = std::function<void(std::optional<std::string>)>;
    using OpenAnswer = std::function<void(ServiceStatus, SavedGame)>;
    using ReadAnswer = std::function<void(ServiceStatus, std::vector<std::uint8_t>)>;

    virtual ~IGameServices() = default;

    // With the remembered profile, without asking; cancelled when there is none.
    virtual void SignInSilently(StatusAnswer answer) = 0;
    // Lets the player choose (or make) a profile; cancelled when the player declines.
    virtual void SignInInteractively(StatusAnswer answer) = 0;
    // A short-lived, single-use code naming the signed-in profile; none when signed out.
    virtual void RequestServerAuthCode(CodeAnswer answer) = 0;
    // Opens `name` of the signed-in profile at its newest version, first resolving
    // conflicting commits by the longest played time.
    virtual void OpenSavedGame(const std::string& name, OpenAnswer answer) = 0;
    virtual void ReadSavedGame(const SavedGame& game, ReadAnswer answer) = 0;
    // Commits and closes; a commit from a version that is no longer the newest is kept
    // as a conflict for the next open to resolve.
    virtual void CommitSavedGame(
        const SavedGame& game, const SavedGameUpdate& update, std::vector<std::uint8_t> bytes, OpenAnswer answer)
        = 0;
};

} // namespace Services
