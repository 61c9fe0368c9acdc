/*
 * Plays the store's game services from a folder on disk. Each request begins a call under its own
 * name, works out a status and data unless the call is refused, and hands a closure to
 * _answers.Later with that same call. Both sign-ins set _signedIn, which the access code and the
 * opening of a game depend on; reading and committing go by the SavedGame they are given. A
 * commit's disk work goes through _disk, and its answer waits for the outcome.
 */
#include "game/services/LocalGameServices.h"

#include "game/services/StoreSecrets.h"

#include <spdlog/spdlog.h>

#include <future>
#include <memory>

namespace Services {

LocalGameServices::LocalGameServices(const std::filesystem::path& folder, ServiceAnswers answers)
    : _profiles(folder)
    , _games(folder / "savedgames")
    , _codes(folder)
    , _answers(std::move(answers))
{
}

void LocalGameServices::SignInSilently(StatusAnswer answer)
{
    const auto call = _answers.Begin("signInSilent");
    ServiceStatus status = call.Status;
    if (!call.Refused) {
        // Replaces the current profile even with nothing, so finding no remembered one also ends
        // an earlier sign-in. A refused call leaves it alone.
        _signedIn = _profiles.Remembered();
        status = _signedIn ? ServiceStatus::Success : ServiceStatus::Cancelled;
    }
    _answers.Later(call, [answer = std::move(answer), status] { answer(status); });
}

void LocalGameServices::SignInInteractively(StatusAnswer answer)
{
    const auto call = _answers.Begin("signIn");
    // Without a chooser nobody can pick a profile, which counts as the player declining.
    if (call.Refused || !_chooser) {
        const ServiceStatus status = call.Refused ? call.Status : ServiceStatus::Cancelled;
        _answers.Later(call, [answer = std::move(answer), status] { answer(status); });
        return;
    }
    // The answer now depends on the chooser calling back, and this object has to be alive when it
    // does. The call is captured by copy because the local one ends here; the answer is moved out,
    // so the callback serves one choice.
    _chooser(_profiles.List(), [this, call, answer = std::move(answer)](ProfileChoice choice) mutable {
        FinishSignIn(call, choice, std::move(answer));
    });
}

void LocalGameServices::FinishSignIn(const ServiceAnswers::Call& call, const ProfileChoice& choice, StatusAnswer answer)
{
    std::optional<Profile> profile;
    if (choice.Picked == ProfileChoice::Kind::Existing) {
        profile = _profiles.Find(choice.ProfileId);
    } else if (choice.Picked == ProfileChoice::Kind::NewProfile) {
        // With two profiles in the list, the new one is named "Player 3".
        profile = _profiles.Create("Player " + std::to_string(_profiles.List().size() + 1));
    }
    ServiceStatus status = ServiceStatus::Cancelled;
    if (profile) {
        _signedIn = profile;
        _profiles.Remember(profile->Id);
        status = ServiceStatus::Success;
    } else if (choice.Picked != ProfileChoice::Kind::Cancel) {
        status = ServiceStatus::InternalError;
    }
    _answers.Later(call, [answer = std::move(answer), status] { answer(status); });
}

void LocalGameServices::RequestServerAuthCode(CodeAnswer answer)
{
    const auto call = _answers.Begin("authCode");
    std::optional<std::string> code;
    if (!call.Refused && _signedIn) {
        // A garbage call gets random text that did not come from _codes. When signed out or
        // refused, the code stays empty.
        code = call.Garbage ? RandomHex(16) : _codes.Issue(_signedIn->Id);
    }
    _answers.Later(call, [answer = std::move(answer), code = std::move(code)] { answer(code); });
}

void LocalGameServices::OpenSavedGame(const std::string& name, OpenAnswer answer)
{
    const auto call = _answers.Begin("openSavedGame");
    ServiceStatus status = call.Status;
    SavedGame game;
    if (!call.Refused) {
        // This test has to come first, since the next branch dereferences _signedIn.
        if (!_signedIn) {
            status = ServiceStatus::AuthenticationError;
        } else if (auto opened = _games.Open(_signedIn->Id, name)) {
            game = *opened;
        } else {
            status = ServiceStatus::BadInput;
        }
    }
    _answers.Later(call, [answer = std::move(answer), status, game] { answer(status, game); });
}

void LocalGameServices::ReadSavedGame(const SavedGame& game, ReadAnswer answer)
{
    const auto call = _answers.Begin("readSavedGame");
    ServiceStatus status = call.Status;
    std::vector<std::uint8_t> bytes;
    if (!call.Refused) {
        if (!game.IsOpen) {
            status = ServiceStatus::BadInput;
        } else if (call.Garbage) {
            // The status is left as it is, so the noise arrives with the same status as a good
            // read and the caller has to detect it from the bytes.
            const std::string noise = RandomHex(48);
            bytes.assign(noise.begin(), noise.end());
        } else if (auto read = _games.Read(game)) {
            bytes = std::move(*read);
        } else {
            status = ServiceStatus::InternalError;
        }
    }
    _answers.Later(call, [answer = std::move(answer), status, bytes = std::move(bytes)] { answer(status, bytes); });
}

void LocalGameServices::CommitSavedGame(
    const SavedGame& game, const SavedGameUpdate& update, std::vector<std::uint8_t> bytes, OpenAnswer answer)
{
    const auto call = _answers.Begin("commitSavedGame");
    // The game is handed back closed whatever the outcome; its version changes only after a
    // successful commit.
    SavedGame committed = game;
    committed.IsOpen = false;
    if (call.Refused || !game.IsOpen) {
        const ServiceStatus status = call.Refused ? call.Status : ServiceStatus::BadInput;
        _answers.Later(call, [answer = std::move(answer), status, committed] { answer(status, committed); });
        return;
    }
    // A packaged_task can only be moved, so the shared pointer is what makes the closure below
    // copyable. The task holds its own copies of `game` and `update`, whose references may be gone
    // when it runs, but it points at _games, which has to outlive it.
    auto commit = std::make_shared<std::packaged_task<std::optional<std::uint64_t>()>>(
        [games = &_games, game, update, bytes = std::move(bytes)] { return games->Commit(game, update, bytes); });
    // A plain future gives its value once; the shared one can be copied into the answer and read
    // there several times.
    std::shared_future<std::optional<std::uint64_t>> version = commit->get_future().share();
    _disk.Run([commit] { (*commit)(); });
    _answers.Later(call, [answer = std::move(answer), committed, version]() mutable {
        // get() blocks until the commit has ended, so an answer whose turn comes first waits for
        // the disk. No version means the commit failed.
        const ServiceStatus status = version.get() ? ServiceStatus::Success : ServiceStatus::InternalError;
        if (version.get()) {
            committed.Version = *version.get();
        }
        answer(status, committed);
    });
}

} // namespace Services
