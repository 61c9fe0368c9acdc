#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/online/LoginSteps.h"
#include "game/services/Generation.h"
#include "game/services/ICloudSave.h"
#include "game/services/SavedGame.h"
#include "game/services/ServiceStatus.h"
#include "game/ui/popups/NetworkErrorDoType.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Services {

// The store sign-in and the cloud saved game. The sign-in is a chain of asynchronous
// calls whose progress is the step; after a network failure ReDoLoginProcess steps
// back one and reruns the failed step, whose own guard then lets it run. Cloud writes
// go one at a time: a write asked for while one is under way is remembered (the
// newest bytes only) and follows it, and the save counts as done only after the write
// that carried the newest bytes.
class GooglePlayGameServiceAPI : public Engine::Component {
public:
    static constexpr int SignInStartTextId = 6023;
    static constexpr int BackendSignedInTextId = 6024;
    static constexpr int CloudLoadedTextId = 6025;
    static constexpr int CloudUnreadableTextId = 6026;
    static constexpr int CloudWriteFailedTextId = 6028;
    static constexpr int StoreSignedInTextId = 6029;
    static constexpr int SignInCancelledTextId = 6030;

    static GooglePlayGameServiceAPI* Instance(Engine::World& world);
    static std::string GetFileName() { return "veltrana"; }

    // The login button group of the login scene; none elsewhere.
    void SetLoginButtons(Engine::GameObject* buttons);

    void SignIn();
    void ReDoLoginProcess();
    void LoginProcessDone() { _curStep = LoginSteps::End; }
    void LoadGameData();
    // Writes `bytes` to the cloud saved game; `answer` runs once, when the write that
    // carries them (or newer bytes asked for meanwhile) has been committed or has failed.
    void SaveGame(std::vector<std::uint8_t> bytes, ICloudSave::Answer answer);
    // Cloud bytes read during a match wait for the lobby, which offers them then.
    void OfferHeldCloudData();

    const std::string& DisplayName() const { return _displayName; }
    const std::string& UserId() const { return _userId; }
    LoginSteps CurrentStep() const { return _curStep; }
    bool IsWriting() const { return _writing; }

    // The chain, each step's answer handler.
    void ProcessAuthentication(ServiceStatus status);
    void SignInToBackend();
    void OpenSavedGame(const std::string& filename, bool isLoad);
    void OnSavedGameOpened(ServiceStatus status, const SavedGame& game, bool isLoad);
    void OnSavedGameDataRead(ServiceStatus status, const std::vector<std::uint8_t>& data);
    void OnSavedGameWritten(ServiceStatus status, const SavedGame& game);
    void HaveNetworkError(UI::NetworkErrorDoType type);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // For tests: the step the chain stands at.
    void SetStepForTest(LoginSteps step) { _curStep = step; }

private:
    void ShowLoginButtons(bool show);
    void Commit();
    // The write under way ended: answers its callers, or starts the one that waits.
    void EndWrite(const ICloudSave::Failure& failure);
    bool InLoginScene() const;
    void Confirm(int textId) const;
    void Error(int textId) const;

    Generation _lifetime;
    Engine::Ref<Engine::GameObject> _loginButtons;
    std::optional<SavedGame> _game;
    std::string _displayName;
    std::string _userId = "Guest";
    LoginSteps _curStep = LoginSteps::Login;
    bool _writing = false;
    std::optional<std::vector<std::uint8_t>> _nextBytes;
    std::vector<std::uint8_t> _writingBytes;
    // The callers waiting for the write under way, and for the one that follows it.
    std::vector<ICloudSave::Answer> _writingAnswers;
    std::vector<ICloudSave::Answer> _nextAnswers;
    std::optional<std::vector<std::uint8_t>> _heldCloudBytes;
};

} // namespace Services
