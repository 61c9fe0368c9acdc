/*
 * Keeps the game's clock checked against a time source and steers starting, pausing, quitting and
 * restarting by it. SetTime sends a request and may start the watchdog; OnTimeAnswer sets the
 * clock, runs the actions that waited and closes the network popup, or reports the failure.
 * Opening the lobby waits for that answer. Quit and restart both go through ShouldSave and the
 * save-done action, so the process does not go down before a needed save has completed.
 */
#include "game/online/TimeAPI.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/meta/StringRepository.h"
#include "game/online/GooglePlayGameServiceAPI.h"
#include "game/save/PlayerState.h"
#include "game/services/APIObject.h"
#include "game/services/IAppRestarter.h"
#include "game/services/ITimeSource.h"
#include "game/services/NetworkClock.h"
#include "game/services/ServiceHub.h"
#include "game/ui/language/AppRestarter.h"
#include "game/ui/popups/MessageOpener.h"
#include "game/ui/popups/NetworkErrorPopup.h"
#include "game/ui/popups/PopupPool.h"
#include "game/ui/popups/ViewMaker.h"
#include "game/values/Scene.h"

#include <spdlog/spdlog.h>

namespace Services {

namespace {

// The language change restarts through the services object: the save, the countdown,
// then the process starts again once the game is torn down.
class CountdownRestarter final : public UI::IAppRestarter {
public:
    explicit CountdownRestarter(Engine::World& world)
        : _world(world)
    {
    }
    void RestartGame() override
    {
        // Looked up at each call, so no pointer to a destroyed TimeAPI is kept; without one the
        // request does nothing.
        if (TimeAPI* time = TimeAPI::Instance(_world)) {
            time->RestartGame();
        }
    }

private:
    Engine::World& _world;
};

} // namespace

TimeAPI* TimeAPI::Instance(Engine::World& world)
{
    return ServiceHub::Of(world).Time;
}

void TimeAPI::Awake()
{
    ServiceHub& hub = ServiceHub::Of(GetWorld());
    // The first instance keeps the hub's slot. A later one destroys its own object and returns
    // before it subscribes to anything, which is why OnDestroy does nothing for an instance the
    // hub does not hold.
    if (hub.Time != nullptr && hub.Time != this) {
        GetWorld().Destroy(GetGameObject());
        return;
    }
    hub.Time = this;
    _clock = &hub.Clock();
    GetWorld().GetClock().SetTimeScale(1.0);
    // A starting point, so that a resume report with no pause before it is measured from here and
    // not from zero.
    _pauseTime = _clock->Monotonic().Now();
    _pauseToken = GetWorld().ApplicationPaused.Add([this](bool paused) { OnApplicationPause(paused); });
    _sceneToken = GetWorld().GetScenes().SceneLoaded.Add([this](int index) {
        if (index == Values::Scene::mainScene) {
            OnLobbyLoaded();
        }
    });
    GetWorld().SetQuitHandler([this] { return OnQuitRequested(); });
    GetWorld().GetSystem<UI::AppRestart>().Install(std::make_unique<CountdownRestarter>(GetWorld()));
}

void TimeAPI::Start()
{
    // The app's first report that it runs: the first check.
    SetTime(true);
}

void TimeAPI::OnDestroy()
{
    ServiceHub& hub = ServiceHub::Of(GetWorld());
    if (hub.Time != this) {
        return;
    }
    hub.Time = nullptr;
    // Drops answers still under way, whose callback captures this object; the handlers removed
    // below capture it too.
    _answers.Raise();
    GetWorld().ApplicationPaused.Remove(_pauseToken);
    GetWorld().GetScenes().SceneLoaded.Remove(_sceneToken);
    GetWorld().SetQuitHandler(nullptr);
}

Values::DateTime TimeAPI::GetNow() const
{
    return _clock->GetNow();
}

void TimeAPI::SetTime(bool networkCheck)
{
    // From here until the answer, WhenTimeKnown queues its actions and StartGame waits.
    _isServerTimeSet = false;
    // Ends the watchdog of an earlier check, so its older deadline cannot report this one as late.
    StopAllRoutines();
    // With a request still out, no second one is sent: the answer to the first serves this check
    // as well.
    if (!_requestInFlight) {
        _requestInFlight = true;
        ServiceHub::Of(GetWorld()).TimeSource().Request(_answers.Guard([this](const TimeFetchResult& result) {
            OnTimeAnswer(result);
        }));
    }
    if (networkCheck) {
        StartRoutine(Watchdog());
    }
}

Engine::Routine TimeAPI::Watchdog()
{
    co_await Wait(WatchdogSeconds);
    // The request itself is not cancelled, so an answer after the deadline still sets the clock
    // and closes the popup.
    if (!_isServerTimeSet) {
        NetworkDisconnected();
    }
}

void TimeAPI::OnTimeAnswer(const TimeFetchResult& result)
{
    // Cleared on success and failure alike; otherwise no later check could send a request.
    _requestInFlight = false;
    if (!result.Date) {
        spdlog::info("time check failed: {}", result.Failure);
        NetworkDisconnected();
        return;
    }
    // Set before the flag and the waiting actions, which may read the time.
    _clock->SetChecked(*result.Date);
    _isServerTimeSet = true;
    if (GetWorld().GetScenes().GetActiveSceneIndex() == Values::Scene::loginScene) {
        if (Save::SaveRepository::Instance().HaveGuestData()) {
            // A guest needs no sign-in and goes straight to the lobby. Anyone else repeats the
            // sign-in, but only when a network error had been reported, so _networkError must
            // still hold its old value here.
            StartGame();
        } else if (_networkError) {
            if (GooglePlayGameServiceAPI* games = GooglePlayGameServiceAPI::Instance(GetWorld())) {
                games->ReDoLoginProcess();
            }
        }
    }
    // Moved out first, because an action may call WhenTimeKnown or SetTime and so add to the list
    // while this loop runs.
    auto waiting = std::move(_whenTimeKnown);
    _whenTimeKnown.clear();
    for (auto& action : waiting) {
        action();
    }
    if (_networkError) {
        _networkError = false;
        Popup().Close();
    }
}

void TimeAPI::WhenTimeKnown(std::function<void()> action)
{
    if (_isServerTimeSet) {
        action();
    } else {
        _whenTimeKnown.push_back(std::move(action));
    }
}

void TimeAPI::StartGame()
{
    // Several callers may ask, such as a time answer and a guest press queued before it; the first
    // one loads the scene and the rest end here.
    if (_lobbyRequested) {
        return;
    }
    if (!_isServerTimeSet) {
        WhenTimeKnown([this] { StartGame(); });
        return;
    }
    _lobbyRequested = true;
    spdlog::info("the time is known; opening the lobby");
    GetWorld().GetScenes().LoadScene(Values::Scene::mainScene);
}

void TimeAPI::OnLobbyLoaded()
{
    GooglePlayGameServiceAPI* games = GooglePlayGameServiceAPI::Instance(GetWorld());
    if (games == nullptr) {
        return;
    }
    // The lobby was opened through StartGame while the sign-in chain was still short of its end,
    // so the chain is closed here.
    if (games->CurrentStep() != LoginSteps::End && _lobbyRequested) {
        games->LoginProcessDone();
    }
    games->OfferHeldCloudData();
}

UI::NetworkErrorPopup& TimeAPI::Popup()
{
    Engine::World& world = GetWorld();
    Engine::GameObject* front = UI::ViewMaker::Exists(world) ? &UI::ViewMaker::Instance(world).Front() : nullptr;
    auto* popup = UI::PopupPool::Instance(world).GetPopup<UI::NetworkErrorPopup>(UI::PopupType::Network, front);
    if (popup == nullptr) {
        Engine::Fatal("the network popup is not a NetworkErrorPopup");
    }
    // The retry finds TimeAPI through the world, since the popup may outlast this object. It
    // passes false because the error is already on show and needs no watchdog.
    popup->SetRetry([&world] {
        if (TimeAPI* time = Instance(world)) {
            time->SetTime(false);
        }
    });
    return *popup;
}

void TimeAPI::NetworkDisconnected()
{
    // Keeps a repeated failure from resetting the close action of a popup that is already
    // reporting one.
    if (_networkError) {
        return;
    }
    ShowNetworkError(UI::NetworkErrorDoType::None);
}

void TimeAPI::ShowNetworkError(UI::NetworkErrorDoType type)
{
    _networkError = true;
    UI::NetworkErrorPopup& popup = Popup();
    // An open popup with a save to retry keeps that action; a plain network error must not replace
    // it.
    if (popup.IsOn() && _popupToDo == UI::NetworkErrorDoType::Save) {
        return;
    }
    _popupToDo = type;
    popup.Set(type);
}

void TimeAPI::OnApplicationPause(bool paused)
{
    const auto now = _clock->Monotonic().Now();
    if (paused) {
        _pauseTime = now;
        return;
    }
    // Paused at 100 s and resumed at 131 s gives 31 s, over the limit, so the app restarts;
    // exactly 30 s only leads to a new time check. An absence for an advertisement is exempt.
    if (!_isAd && now - _pauseTime > LongPause && !_restarting) {
        UI::MessageOpener::OpenError(GetWorld(), Meta::StringRepository::Get(AwayTooLongTextId));
        if (APIObject* api = APIObject::Instance(GetWorld())) {
            api->WaitAndDo(1.0, [this] { RestartGame(); });
        } else {
            RestartGame();
        }
        return;
    }
    // The exemption covers one return; the next absence is measured again.
    _isAd = false;
    SetTime(true);
}

bool TimeAPI::ShouldSave() const
{
    return Save::PlayerState::HasCurrent() && Save::SaveRepository::Instance().HasSave()
        && Save::SaveRepository::Instance().ShouldSaveOnQuit();
}

bool TimeAPI::OnQuitRequested()
{
    // _quitting is set once the save is done, so the quit requested from that callback passes even
    // if ShouldSave is still true.
    if (_quitting || !ShouldSave()) {
        return true;
    }
    // Further requests during the save stay held without starting a second save.
    if (_quitHeld) {
        return false;
    }
    _quitHeld = true;
    spdlog::info("quit held until the save has completed");
    Engine::World& world = GetWorld();
    UI::MessageOpener::OpenSave(world, Meta::StringRepository::Get(SavingTextId));
    Save::SaveRepository& saves = Save::SaveRepository::Instance();
    // Set before the save starts, so a save that completes within the call is not missed.
    saves.SetSaveDoneAction([this, &world] {
        spdlog::info("saved; quitting");
        UI::MessageOpener::CloseSave(world);
        _quitting = true;
        world.Quit();
    });
    saves.SaveImmediate(true);
    return false;
}

void TimeAPI::RestartGame()
{
    if (_restarting) {
        return;
    }
    _restarting = true;
    _answers.Raise();
    if (ShouldSave()) {
        // Raised before the save begins, since its completion clears it and may come at once.
        _saveInFlight = true;
        Save::SaveRepository& saves = Save::SaveRepository::Instance();
        saves.SetSaveDoneAction([this] {
            _saveInFlight = false;
            RestartWhenSaved();
        });
        saves.SaveImmediate(true);
    }
    // On the services object, so a time check (which stops this object's routines)
    // cannot stop the countdown.
    if (APIObject* api = APIObject::Instance(GetWorld())) {
        api->StartRoutine(Countdown());
    } else {
        StartRoutine(Countdown());
    }
}

Engine::Routine TimeAPI::Countdown()
{
    // Shows 3, 2 and 1 for a second each, then marks its half of the restart as done.
    for (int left = RestartCount; left > 0; --left) {
        UI::MessageOpener::OpenConfirm(GetWorld(), Meta::StringRepository::GetWithFormat(RestartTextId, left));
        co_await Wait(1.0);
    }
    _countdownOver = true;
    RestartWhenSaved();
}

void TimeAPI::RestartWhenSaved()
{
    // Called by both the countdown and the save; whichever finishes last gets past this test and
    // restarts.
    if (!_countdownOver || _saveInFlight) {
        return;
    }
    ServiceHub::Of(GetWorld()).Restarter().Restart();
}

} // namespace Services
