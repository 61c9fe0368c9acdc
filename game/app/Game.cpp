#include "game/app/Game.h"

#include "engine/audio/SdlAudio.h"
#include "engine/core/Fatal.h"
#include "game/app/ComponentSetup.h"
#include "game/app/SceneSetup.h"
#include "game/online/StoreCloudSave.h"
#include "game/services/NetworkClock.h"
#include "game/services/ServiceHub.h"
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
    _services.FillLocal(_world.GetSettings().userDataDir, Services::ServiceHub::Of(_world).Results());
    // Listed so that a service's own accessor can reach it from deep code.
    _context.Add(_services);
    _designData.emplace(_world);
    _context.Add(*_designData);
    _playerState.emplace(_world, _services);
    _context.Add(*_playerState);
    if (options.Windowed) {
        _window.emplace(Engine::WindowOptions { "Veltrana", options.Width, options.Height,
            _world.GetResources().ReadBytes(IconArt), _world.GetSettings().userDataDir / "window" });
        Engine::InstallSdlAudio(_world);
    }
    RegisterComponentsAndTemplates(_world);
    RegisterScenes(_world.GetScenes());
    _adverts.emplace(_world);
    _context.Add(_adverts->GetAPI());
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
}

Engine::Platform& Game::GetPlatform()
{
    if (_window) {
        return *_window;
    }
    return _headless;
}

void Game::Boot(int sceneIndex)
{
    _world.GetScenes().LoadScene(sceneIndex);
    _world.FlushPending();
}

} // namespace App
