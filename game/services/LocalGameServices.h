#pragma once

#include "game/services/AccessCodes.h"
#include "game/services/IGameServices.h"
#include "game/services/LocalProfiles.h"
#include "game/services/LocalSavedGames.h"
#include "game/services/ProfileChoice.h"
#include "game/services/SerialWorker.h"
#include "game/services/ServiceAnswers.h"

#include <filesystem>
#include <optional>

namespace Services {

// The store's game services on this machine: profiles, saved games and access codes
// in one folder (which several processes may share). Injected faults, by operation:
// "signInSilent", "signIn", "authCode", "openSavedGame", "readSavedGame",
// "commitSavedGame". A commit's files are written on a thread of its own; its answer
// comes when it would have come from the main loop, waiting for the disk only if the
// write has not ended by then.
class LocalGameServices final : public IGameServices {
public:
    LocalGameServices(const std::filesystem::path& folder, ServiceAnswers answers);

    void SetChooser(ProfileChooser chooser) { _chooser = std::move(chooser); }
    LocalProfiles& Profiles() { return _profiles; }
    AccessCodes& Codes() { return _codes; }
    const std::optional<Profile>& SignedIn() const { return _signedIn; }

    void SignInSilently(StatusAnswer answer) override;
    void SignInInteractively(StatusAnswer answer) override;
    void RequestServerAuthCode(CodeAnswer answer) override;
    void OpenSavedGame(const std::string& name, OpenAnswer answer) override;
    void ReadSavedGame(const SavedGame& game, ReadAnswer answer) override;
    void CommitSavedGame(const SavedGame& game, const SavedGameUpdate& update, std::vector<std::uint8_t> bytes,
        OpenAnswer answer) override;

private:
    void FinishSignIn(const ServiceAnswers::Call& call, const ProfileChoice& choice, StatusAnswer answer);

    LocalProfiles _profiles;
    LocalSavedGames _games;
    AccessCodes _codes;
    ServiceAnswers _answers;
    ProfileChooser _chooser;
    std::optional<Profile> _signedIn;
    SerialWorker _disk; // last: ends the commits handed over before the saved games go
};

} // namespace Services
