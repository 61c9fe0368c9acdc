/*
 * Signs the player in with the store and the backend, loads the cloud save and writes new ones.
 * Sign-in runs from ProcessAuthentication through SignInToBackend, OpenSavedGame and LoadGameData
 * to OnSavedGameDataRead, with _curStep marking the point reached so that repeated calls are
 * ignored and ReDoLoginProcess can resume. A write runs from SaveGame through Commit and
 * OnSavedGameWritten to EndWrite, opening the saved game first if needed, and _writing lets one
 * run at a time. Both paths share the handle in _game, and the service callbacks are guarded by
 * _lifetime, which OnDestroy raises.
 */
#include "game/online/GooglePlayGameServiceAPI.h"

#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/meta/StringRepository.h"
#include "game/online/BackendAPI.h"
#include "game/online/DataLoadPopup.h"
#include "game/online/TimeAPI.h"
#include "game/save/PlayerState.h"
#include "game/services/IAuthService.h"
#include "game/services/IGameServices.h"
#include "game/services/ServiceHub.h"
#include "game/ui/popups/MessageOpener.h"
#include "game/values/Scene.h"

#include <date/date.h>
#include <spdlog/spdlog.h>

#include <ctime>
#include <stdexcept>

namespace Services {

namespace {

// The device clock's local date and time (never the network's): the description a
// player sees in the store's list of saved games.
std::string DeviceTimeText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    // localtime_r fills the caller's own struct, where localtime would return one shared by the
    // whole process.
    localtime_r(&now, &local);
    char text[64];
    std::strftime(text, sizeof text, "%x %X", &local);
    return text;
}

// Cloud bytes that decode to no player are kept beside the save, dated, so nothing
// the player made is lost while the game goes on without them.
void KeepUnreadableCloudBytes(Engine::World& world, const std::vector<std::uint8_t>& data)
{
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    // The UTC second is part of the name, as in "cloud.unreadable-20240102T030405", so copies kept
    // in different seconds do not replace each other.
    const auto file = world.GetSettings().userDataDir / ("cloud.unreadable-" + date::format("%Y%m%dT%H%M%S", now));
    const auto failure
        = Engine::WriteFileAtomically(file, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
    if (failure) {
        spdlog::error("unreadable cloud save could not be kept: {}", *failure);
    } else {
        spdlog::warn("unreadable cloud save kept as {}", file.string());
    }
}

} // namespace

GooglePlayGameServiceAPI* GooglePlayGameServiceAPI::Instance(Engine::World& world)
{
    return ServiceHub::Of(world).Games;
}

void GooglePlayGameServiceAPI::Awake()
{
    ServiceHub& hub = ServiceHub::Of(GetWorld());
    // The first instance stays registered; a later one removes its own game object.
    if (hub.Games != nullptr && hub.Games != this) {
        GetWorld().Destroy(GetGameObject());
        return;
    }
    hub.Games = this;
}

void GooglePlayGameServiceAPI::OnDestroy()
{
    ServiceHub& hub = ServiceHub::Of(GetWorld());
    // A duplicate being destroyed must leave the registered instance in place.
    if (hub.Games == this) {
        hub.Games = nullptr;
    }
    _lifetime.Raise();
}

void GooglePlayGameServiceAPI::Start()
{
    // With guest data present no silent sign-in is tried and the login buttons are left as they
    // are.
    if (Save::SaveRepository::Instance().HaveGuestData()) {
        return;
    }
    // The buttons stay hidden during the silent attempt; ProcessAuthentication brings them back if
    // it is turned down.
    ShowLoginButtons(false);
    ServiceHub::Of(GetWorld()).GameServices().SignInSilently(_lifetime.Guard([this](ServiceStatus status) {
        ProcessAuthentication(status);
    }));
}

void GooglePlayGameServiceAPI::SetLoginButtons(Engine::GameObject* buttons)
{
    _loginButtons = buttons;
}

void GooglePlayGameServiceAPI::ShowLoginButtons(bool show)
{
    if (Engine::GameObject* buttons = _loginButtons.Get()) {
        buttons->SetActive(show);
    }
}

bool GooglePlayGameServiceAPI::InLoginScene() const
{
    return GetWorld().GetScenes().GetActiveSceneIndex() == Values::Scene::loginScene;
}

void GooglePlayGameServiceAPI::Confirm(int textId) const
{
    UI::MessageOpener::OpenConfirm(GetWorld(), Meta::StringRepository::Get(textId));
}

void GooglePlayGameServiceAPI::Error(int textId) const
{
    UI::MessageOpener::OpenError(GetWorld(), Meta::StringRepository::Get(textId));
}

void GooglePlayGameServiceAPI::SignIn()
{
    // A chain that got further earlier would be stopped by the guard in SignInToBackend, so a new
    // sign-in starts again from Login.
    _curStep = LoginSteps::Login;
    Confirm(SignInStartTextId);
    ServiceHub::Of(GetWorld()).GameServices().SignInInteractively(_lifetime.Guard([this](ServiceStatus status) {
        ProcessAuthentication(status);
    }));
}

void GooglePlayGameServiceAPI::ProcessAuthentication(ServiceStatus status)
{
    if (status == ServiceStatus::Success) {
        Confirm(StoreSignedInTextId);
        SignInToBackend();
    } else if (status == ServiceStatus::InternalError) {
        // The buttons are not shown on this path: at step Login, ReDoLoginProcess is what shows
        // them.
        HaveNetworkError(UI::NetworkErrorDoType::None);
    } else {
        Error(SignInCancelledTextId);
        ShowLoginButtons(true);
    }
}

void GooglePlayGameServiceAPI::SignInToBackend()
{
    // A second call while the code request is under way finds the step at BackendLogin and does
    // nothing.
    if (_curStep > LoginSteps::Login) {
        return;
    }
    _curStep = LoginSteps::BackendLogin;
    Engine::World& world = GetWorld();
    ServiceHub::Of(world).GameServices().RequestServerAuthCode(
        _lifetime.Guard([this, &world](std::optional<std::string> code) {
            try {
                if (!code) {
                    // Thrown so that a missing code and a sign-in that throws while being started
                    // end in the same handler below.
                    throw std::invalid_argument("no access code");
                }
                ServiceHub::Of(world).Auth().SignInWithCode(
                    *code, _lifetime.Guard([this, &world](const AuthResult& result) {
                        if (result.Status == ServiceStatus::Success) {
                            _displayName = result.DisplayName;
                            _userId = result.UserId;
                            Confirm(BackendSignedInTextId);
                            OpenSavedGame(GetFileName(), true);
                        } else if (result.Status == ServiceStatus::Cancelled) {
                            spdlog::error("SignInWithCredentialAsync was canceled.");
                            // Nothing would move the chain on: the player chooses again.
                            Error(SignInCancelledTextId);
                            _curStep = LoginSteps::Login;
                            ShowLoginButtons(true);
                        } else if (TimeAPI* time = TimeAPI::Instance(world)) {
                            // A network failure shows up in the check, whose success resumes
                            // this step; a check that succeeds without one leaves the player
                            // to choose again.
                            time->SetTime(true);
                            time->WhenTimeKnown(_lifetime.Guard([this, &world] {
                                TimeAPI* checked = TimeAPI::Instance(world);
                                // The step is tested again because the chain may have been resumed
                                // and moved on before the time check answers.
                                if (_curStep == LoginSteps::BackendLogin && checked != nullptr
                                    && !checked->HasNetworkError()) {
                                    Error(SignInCancelledTextId);
                                    _curStep = LoginSteps::Login;
                                    ShowLoginButtons(true);
                                }
                            }));
                        }
                    }));
            } catch (const std::exception& failure) {
                spdlog::warn("authentication sign-in not started: {}", failure.what());
                // The step is not set back to Login here, so ReDoLoginProcess can request a new
                // code from BackendLogin.
                HaveNetworkError(UI::NetworkErrorDoType::None);
            }
        }));
}

void GooglePlayGameServiceAPI::OpenSavedGame(const std::string& filename, bool isLoad)
{
    // The step guards loads only. A write may open the saved game at any step and leaves _curStep
    // untouched.
    if (isLoad && _curStep > LoginSteps::BackendLogin) {
        return;
    }
    if (isLoad) {
        _curStep = LoginSteps::OpenSaveGame;
    }
    ServiceHub::Of(GetWorld())
        .GameServices()
        .OpenSavedGame(filename, _lifetime.Guard([this, isLoad](ServiceStatus status, const SavedGame& game) {
            OnSavedGameOpened(status, game, isLoad);
        }));
}

void GooglePlayGameServiceAPI::OnSavedGameOpened(ServiceStatus status, const SavedGame& game, bool isLoad)
{
    if (status == ServiceStatus::Success) {
        // The handle is stored first, since both LoadGameData and Commit work on _game.
        _game = game;
        if (isLoad) {
            LoadGameData();
        } else {
            Commit();
        }
        return;
    }
    if (status == ServiceStatus::InternalError) {
        HaveNetworkError(isLoad ? UI::NetworkErrorDoType::None : UI::NetworkErrorDoType::Save);
    }
    // A failed open must end the write through EndWrite, or _writing would stay set and every
    // later SaveGame would only queue. A load that met InternalError keeps its step, so
    // ReDoLoginProcess can open the game again.
    if (!isLoad) {
        EndWrite(std::string("the saved game was not opened: ") + std::string(ToText(status)));
    } else if (status != ServiceStatus::InternalError) {
        spdlog::warn("cloud saved game not opened: {}", ToText(status));
        Error(CloudUnreadableTextId);
        _curStep = LoginSteps::Login;
        ShowLoginButtons(true);
    }
}

void GooglePlayGameServiceAPI::LoadGameData()
{
    if (!_game || !_game->IsOpen) {
        OpenSavedGame(GetFileName(), true);
        return;
    }
    // A read that was already started is not started twice.
    if (_curStep >= LoginSteps::LoadGame) {
        return;
    }
    _curStep = LoginSteps::LoadGame;
    ServiceHub::Of(GetWorld())
        .GameServices()
        .ReadSavedGame(*_game, _lifetime.Guard([this](ServiceStatus status, const std::vector<std::uint8_t>& data) {
            OnSavedGameDataRead(status, data);
        }));
}

void GooglePlayGameServiceAPI::OnSavedGameDataRead(ServiceStatus status, const std::vector<std::uint8_t>& data)
{
    if (status == ServiceStatus::Timeout || status == ServiceStatus::InternalError) {
        // The step stays at LoadGame, from where ReDoLoginProcess takes the chain up again.
        HaveNetworkError(UI::NetworkErrorDoType::None);
        return;
    }
    if (status != ServiceStatus::Success) {
        spdlog::warn("cloud saved game not read: {}", ToText(status));
        Error(CloudUnreadableTextId);
        _curStep = LoginSteps::Login;
        ShowLoginButtons(true);
        return;
    }
    Confirm(CloudLoadedTextId);
    const int scene = GetWorld().GetScenes().GetActiveSceneIndex();
    // An empty saved game leaves nothing to hold or offer, so it passes both branches and reaches
    // SetGoogleData in any scene. Bytes that are not empty get there only in the login scene.
    if (!data.empty() && scene != Values::Scene::loginScene && scene != Values::Scene::mainScene) {
        // Mid-match the game in memory stays; the lobby offers the bytes when next shown.
        _heldCloudBytes = data;
        return;
    }
    if (!data.empty() && scene == Values::Scene::mainScene) {
        // The guest in the lobby decides; the game in memory stays until then.
        DataLoadPopup::Of(GetWorld()).Offer(data);
        return;
    }
    if (!Save::SaveRepository::Instance().SetGoogleData(data)) {
        // The refused bytes are written to a file before the player is sent back to the login
        // buttons.
        KeepUnreadableCloudBytes(GetWorld(), data);
        Error(CloudUnreadableTextId);
        _curStep = LoginSteps::Login;
        ShowLoginButtons(true);
        return;
    }
    if (BackendAPI* backend = BackendAPI::Instance(GetWorld())) {
        backend->VersionCheck();
    }
    // The step moves to OpenMain before StartGame is called, so a second answer arriving here does
    // not start the game again. Outside the login scene nothing is started.
    if (InLoginScene() && _curStep <= LoginSteps::LoadGame) {
        _curStep = LoginSteps::OpenMain;
        if (TimeAPI* time = TimeAPI::Instance(GetWorld())) {
            time->StartGame();
        }
    }
}

void GooglePlayGameServiceAPI::OfferHeldCloudData()
{
    if (!_heldCloudBytes) {
        return;
    }
    // The held bytes are taken out and the member reset before the offer, so the same bytes are
    // offered once.
    auto bytes = std::move(*_heldCloudBytes);
    _heldCloudBytes.reset();
    DataLoadPopup::Of(GetWorld()).Offer(std::move(bytes));
}

void GooglePlayGameServiceAPI::HaveNetworkError(UI::NetworkErrorDoType type)
{
    if (TimeAPI* time = TimeAPI::Instance(GetWorld())) {
        time->ShowNetworkError(type);
    }
}

// The step goes back because each chain method refuses to run once its own step is reached. After
// a failure at OpenSaveGame, for example, the step becomes BackendLogin, which passes the guard in
// OpenSavedGame, and that call sets OpenSaveGame again.
void GooglePlayGameServiceAPI::ReDoLoginProcess()
{
    switch (_curStep) {
    case LoginSteps::Login:
        ShowLoginButtons(true);
        break;
    case LoginSteps::BackendLogin:
        _curStep = LoginSteps::Login;
        SignInToBackend();
        break;
    case LoginSteps::OpenSaveGame:
        _curStep = LoginSteps::BackendLogin;
        OpenSavedGame(GetFileName(), true);
        break;
    case LoginSteps::LoadGame:
        _curStep = LoginSteps::OpenSaveGame;
        LoadGameData();
        break;
    case LoginSteps::OpenMain:
        _curStep = LoginSteps::LoadGame;
        if (TimeAPI* time = TimeAPI::Instance(GetWorld())) {
            time->StartGame();
        }
        break;
    case LoginSteps::End:
        break;
    }
}

void GooglePlayGameServiceAPI::SaveGame(std::vector<std::uint8_t> bytes, ICloudSave::Answer answer)
{
    // Newer bytes replace those waiting, while every answer is kept. If A is being written and B
    // and then C are asked for, B is never sent, and the callers of B and C both wait for the
    // write of C.
    if (_writing) {
        _nextBytes = std::move(bytes);
        _nextAnswers.push_back(std::move(answer));
        return;
    }
    _writing = true;
    _writingBytes = std::move(bytes);
    _writingAnswers.push_back(std::move(answer));
    // Without an open handle the commit has to wait: OnSavedGameOpened calls Commit once the open
    // succeeds.
    if (!_game || !_game->IsOpen) {
        OpenSavedGame(GetFileName(), false);
        return;
    }
    Commit();
}

void GooglePlayGameServiceAPI::EndWrite(const ICloudSave::Failure& failure)
{
    // _writing is cleared and the answers are moved to a local list before any of them runs, so an
    // answer that calls SaveGame starts a new write and does not alter the list being walked.
    _writing = false;
    auto answers = std::move(_writingAnswers);
    _writingAnswers.clear();
    if (_nextBytes && !failure) {
        // Newer bytes wait: the callers of this write are answered by the next one.
        auto next = std::move(*_nextBytes);
        _nextBytes.reset();
        auto waiting = std::move(_nextAnswers);
        _nextAnswers.clear();
        // If A has just been committed while C waits, the callers of A join those of C and hear
        // the outcome of C's write.
        for (auto& answer : answers) {
            waiting.push_back(std::move(answer));
        }
        _writingAnswers = std::move(waiting);
        _writing = true;
        _writingBytes = std::move(next);
        // The last commit replaced _game with the handle it returned, so whether it is still open
        // is tested anew.
        if (_game && _game->IsOpen) {
            Commit();
        } else {
            OpenSavedGame(GetFileName(), false);
        }
        return;
    }
    // After a failure the waiting bytes are dropped as well and their callers receive the same
    // failure; another attempt takes a new SaveGame call. Without a failure nothing is waiting at
    // this point.
    _nextBytes.reset();
    for (auto& answer : _nextAnswers) {
        answers.push_back(std::move(answer));
    }
    _nextAnswers.clear();
    for (auto& answer : answers) {
        // An empty answer is allowed and skipped.
        if (answer) {
            answer(failure);
        }
    }
}

// Needs a value in _game and the bytes in _writingBytes; SaveGame, EndWrite and OnSavedGameOpened
// see to the handle before calling.
void GooglePlayGameServiceAPI::Commit()
{
    SavedGameUpdate update;
    // The play time is read only when a player with a user database is loaded; otherwise
    // PlayedTime keeps its default. The cast drops fractions, so 90.7 seconds become 90.
    if (Save::PlayerState::HasCurrent() && Save::PlayerState::Current().HasUserDB()) {
        update.PlayedTime = std::chrono::duration_cast<std::chrono::seconds>(
            Save::UserDB::Record().GetAsTimeSpan(Save::RecordType::PlayTime));
    }
    update.Description = "Saved game at " + DeviceTimeText();
    // While this commit runs, SaveGame puts newer bytes into _nextBytes, so _writingBytes does not
    // change under it.
    ServiceHub::Of(GetWorld())
        .GameServices()
        .CommitSavedGame(*_game, update, _writingBytes,
            _lifetime.Guard([this](ServiceStatus status, const SavedGame& game) { OnSavedGameWritten(status, game); }));
}

void GooglePlayGameServiceAPI::OnSavedGameWritten(ServiceStatus status, const SavedGame& game)
{
    // Stored before EndWrite runs, which reads IsOpen to choose between committing the waiting
    // bytes directly and opening the game first.
    _game = game;
    if (status == ServiceStatus::Success) {
        EndWrite(std::nullopt);
        return;
    }
    // The player is told of the failure first; EndWrite then passes it, with the status as text,
    // to the callers that wait.
    if (status == ServiceStatus::Timeout || status == ServiceStatus::InternalError) {
        HaveNetworkError(UI::NetworkErrorDoType::Save);
    } else {
        Error(CloudWriteFailedTextId);
    }
    EndWrite(std::string("the saved game was not committed: ") + std::string(ToText(status)));
}

} // namespace Services
