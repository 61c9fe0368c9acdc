#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/services/Generation.h"
#include "game/services/HttpTimeFetch.h"
#include "game/ui/popups/NetworkErrorDoType.h"
#include "game/values/DateTime.h"

#include <chrono>

namespace UI {
class NetworkErrorPopup;
}

namespace Services {

class NetworkClock;

// The network clock and the app's lifecycle, on the services object. A time check
// asks the time source for now; its answer sets the game's clock and doubles as the
// network probe: a failed or late check shows the network popup, which retries every
// second until a check succeeds. A new request starts only once the previous one has
// answered, so a slow network is read as slow, not as down. It also opens the lobby
// (once per run, once the time is known), restarts the app after a long absence or on
// request, and holds a quit until the save it needs has completed.
class TimeAPI : public Engine::Component {
public:
    static constexpr double WatchdogSeconds = 2.0;
    static constexpr std::chrono::seconds LongPause { 30 };
    static constexpr int RestartCount = 3;
    static constexpr int WaitTextId = 552;
    static constexpr int RestartTextId = 6031;
    static constexpr int SavingTextId = 8005;
    static constexpr int AwayTooLongTextId = 8006;

    static TimeAPI* Instance(Engine::World& world);

    Values::DateTime GetNow() const;
    // Starts a check; with `networkCheck` a watchdog reports the network down when no
    // answer has come within two seconds.
    void SetTime(bool networkCheck);
    // Opens the lobby, once per run; before the time is known it waits for it.
    void StartGame();
    // Runs `action` now when the time is known, otherwise on the next successful check.
    void WhenTimeKnown(std::function<void()> action);
    // Saves when needed, counts down three seconds and restarts the app. Once started
    // nothing stops it; the restart itself waits for the save to complete.
    void RestartGame();
    void SetAd() { _isAd = true; }
    void NetworkDisconnected();
    // The network popup with `type` as its close action; a pending save retry stays.
    void ShowNetworkError(UI::NetworkErrorDoType type);

    bool IsServerTimeSet() const { return _isServerTimeSet; }
    bool HasNetworkError() const { return _networkError; }
    bool IsRestarting() const { return _restarting; }
    bool IsLobbyRequested() const { return _lobbyRequested; }

    // The engine's lifecycle reports.
    void OnApplicationPause(bool paused);
    // Whether a requested quit may go on now; otherwise it is held for the save.
    bool OnQuitRequested();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine Watchdog();
    Engine::Routine Countdown();
    void OnTimeAnswer(const TimeFetchResult& result);
    // Restarts once no save is in flight.
    void RestartWhenSaved();
    bool ShouldSave() const;
    UI::NetworkErrorPopup& Popup();
    void OnLobbyLoaded();

    NetworkClock* _clock = nullptr;
    // Raised when the app starts going down: answers under way are then dropped.
    Generation _answers;
    bool _isServerTimeSet = false;
    bool _networkError = false;
    bool _isAd = false;
    bool _requestInFlight = false;
    std::chrono::nanoseconds _pauseTime {};
    bool _lobbyRequested = false;
    std::vector<std::function<void()>> _whenTimeKnown;
    bool _quitHeld = false;
    bool _quitting = false;
    bool _restarting = false;
    bool _saveInFlight = false;
    bool _countdownOver = false;
    UI::NetworkErrorDoType _popupToDo = UI::NetworkErrorDoType::None;
    Engine::Event<bool>::Token _pauseToken = 0;
    Engine::Event<int>::Token _sceneToken = 0;
};

} // namespace Services
