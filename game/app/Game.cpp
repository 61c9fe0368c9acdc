#include "game/app/Game.h"

#include "engine/audio/SdlAudio.h"
#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "game/app/ComponentSetup.h"
#include "game/app/Leaderboard.h"
#include "game/app/SceneSetup.h"
#include "game/online/StoreCloudSave.h"
#include "game/replay/ReplayRecorder.h"
#include "game/services/NetworkClock.h"
#include "game/services/ReExecRestarter.h"
#include "game/services/ServiceHub.h"
#include "game/services/notifications/LocalNotificationService.h"
#include "game/services/notifications/NotificationManager.h"
#include "game/ui/access/AccessibilityOptions.h"
#include "game/ui/sound/SoundManager.h"
#include "game/values/AppFolders.h"

namespace App {

namespace {

// The window's icon among the resources.
constexpr const char* IconArt = "art/icon/Veltrana.svg";

Engine::WorldSettings SettingsOf(const GameOptions& options)
{
    if (options.UserDir.empty()) {
        Engine::Fatal("a game needs a user folder");
    }
    Engine::WorldSettings settings;
    settings.userDataDir = options.UserDir;
    settings.dataRoots = options.DataRoots.empty() ? Values::AppFolders::DataRoots() : options.DataRoots;
    settings.seed = options.Seed;
    return settings;
}

// The reminders' manager, on an object of its own that lives for the run. Awake (the
// start's cancel of the last quit's reminder) waits until the manager has its service.
void MakeNotificationManager(Engine::World& world)
{
    Engine::GameObject& object = world.CreateObject("NotificationManager");
    world.DontDestroyOnLoad(object);
    object.SetActive(false);
    object.AddComponent<Services::NotificationManager>().Use(
        std::make_unique<Services::LocalNotificationService>(world.GetSettings().userDataDir / "notifications.json"));
    object.SetActive(true);
}

// The run's sound. Its first start also writes the settings' defaults: the volumes,
// and reminders on.
void MakeSoundManager(Engine::World& world)
{
    Engine::GameObject& object = world.CreateObject("SoundManager");
    world.DontDestroyOnLoad(object);
    object.AddComponent<UI::SoundManager>();
}

} // namespace

Game::Game(GameOptions options)
    : _services(std::move(options.Outside))
    , _world(SettingsOf(options))
{
    // Dates come from the network clock the services check; cloud saves go to the store.
    if (options.OnlineServices && !_services.Clock) {
        auto clock = std::make_unique<Services::NetworkClock>();
        Services::ServiceHub::Of(_world).UseClock(*clock);
        _services.Clock = std::move(clock);
    }
    if (options.OnlineServices && !_services.Cloud) {
        _services.Cloud = std::make_unique<Services::StoreCloudSave>(_world);
    }
    _designData.emplace(_world);
    _context.Add(*_designData);
    // The board's size is design data; it answers on the clock the game reads.
    if (options.OnlineServices && !_services.Ranking && _services.Clock) {
        auto board = MakeLeaderboard(_world, *_services.Clock);
        _context.Add(*board);
        _services.Ranking = std::move(board);
    }
    _services.FillLocal(_world.GetSettings().userDataDir, Services::ServiceHub::Of(_world).Results());
    // Listed so that a service's own accessor can reach it from deep code.
    _context.Add(_services);
    _playerState.emplace(_world, _services);
    _context.Add(*_playerState);
    if (options.Windowed) {
        const std::filesystem::path& userDir = _world.GetSettings().userDataDir;
        _window.emplace(Engine::WindowOptions { "Veltrana", options.Width, options.Height,
            _world.GetResources().ReadBytes(IconArt), userDir / "window", userDir / "warm-sprites" });
        // Opening the device takes about a tenth of a second: the start does not wait for it.
        Engine::StartInstallingSdlAudio(_world);
    }
    RegisterComponentsAndTemplates(_world);
    RegisterScenes(_world.GetScenes());
    // The stored text size applies from the first frame.
    UI::AccessibilityOptions::Of(_world);
    _adverts.emplace(_world);
    _context.Add(_adverts->GetAPI());
    if (options.OnlineServices) {
        MakeSoundManager(_world);
        MakeNotificationManager(_world);
    }
    if (options.RecordReplays) {
        ::Game::Replay::ReplayRecorder::Of(_world).Enable(
            ::Game::Replay::ReplayFolder::InUserData(_world.GetSettings().userDataDir));
    }
}

Game::~Game()
{
    // The adverts go first: nothing may call into them while the objects are torn down.
    _context.Remove<Services::RewardedAdAPI>();
    _adverts.reset();
    _world.DestroyAllObjects();
    // The player state goes before the world: what the world's own teardown asks of it
    // then finds no game, never a player state already gone.
    _context.Remove<Save::PlayerState>();
    _playerState.reset();
    // The board's worker finishes the posts it was given while the world still stands.
    _context.Remove<Services::RankingAPI>();
    _services.Ranking.reset();
}

Engine::Platform& Game::GetPlatform()
{
    if (_window) {
        return *_window;
    }
    return _headless;
}

bool Game::RestartRequested()
{
    const auto* restarter
        = dynamic_cast<const Services::ReExecRestarter*>(&Services::ServiceHub::Of(_world).Restarter());
    return restarter != nullptr && restarter->IsRequested();
}

void Game::LoopEnded()
{
    if (!_world.IsQuitRequested() || RestartRequested()) {
        return;
    }
    if (Services::NotificationManager* reminders = Services::NotificationManager::Instance(_world)) {
        reminders->OnAppQuit();
    }
}

void Game::Boot(int sceneIndex)
{
    _world.GetScenes().LoadScene(sceneIndex);
    _world.FlushPending();
}

} // namespace App
