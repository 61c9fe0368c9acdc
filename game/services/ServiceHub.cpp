/*
 * Builds each service on first request and keeps it for later calls, while the Use methods put a
 * given one in its place. Work posted to the result queue runs when OnInput drains it. The local
 * services share one fault plan through Answers. Settings are read when a service is made, so
 * Configure has to come before the first request for a service that depends on them.
 */
#include "game/services/ServiceHub.h"

#include "engine/core/World.h"
#include "game/services/APIObject.h"
#include "game/services/HttpTimeSource.h"
#include "game/services/LocalAuthService.h"
#include "game/services/LocalGameServices.h"
#include "game/services/LocalUpdateService.h"
#include "game/services/MachineTimeSource.h"
#include "game/services/NetworkClock.h"
#include "game/services/ReExecRestarter.h"
#include "game/services/ResultQueue.h"

#include <spdlog/spdlog.h>

namespace Services {

ServiceHub::ServiceHub(Engine::World& world)
    : Engine::System(world)
    , _settings(ServiceSettings::ForUserFolder(world.GetSettings().userDataDir))
    , _results(std::make_shared<ResultQueue>())
{
    if (const auto problem = FaultPlan::Load(_settings.FaultFile, _faults)) {
        spdlog::warn("fault file {} ignored: {}", _settings.FaultFile.string(), *problem);
    } else if (!_faults.Empty()) {
        spdlog::info("services answer with the faults of {}", _settings.FaultFile.string());
    }
}

// The time source's worker is joined here, before the queue it posts to goes.
ServiceHub::~ServiceHub() = default;

ServiceHub& ServiceHub::Of(Engine::World& world)
{
    return world.GetSystem<ServiceHub>();
}

void ServiceHub::OnInput()
{
    _results->Drain();
}

void ServiceHub::Configure(ServiceSettings settings)
{
    // Services already made are not rebuilt, and the new FaultFile is not read, since only the
    // constructor loads one.
    _settings = std::move(settings);
}

NetworkClock& ServiceHub::Clock()
{
    // _clock points at the clock in use, which may be one given through UseClock and not owned
    // here; _ownClock holds only a clock made by this method.
    if (_clock == nullptr) {
        _ownClock = std::make_unique<NetworkClock>();
        _clock = _ownClock.get();
    }
    return *_clock;
}

ServiceAnswers ServiceHub::Answers()
{
    // Api is tested at each answer, not when the object is made, so answers switch to game-time
    // waits once the services object exists. Before that the delay is ignored: an answer due in 5
    // seconds is posted at once. The captured hub must outlive the function.
    return ServiceAnswers(_faults, [this](double seconds, std::function<void()> answer) {
        if (Api != nullptr) {
            Api->WaitAndDo(seconds, std::move(answer));
        } else {
            _results->Post(std::move(answer));
        }
    });
}

ITimeSource& ServiceHub::TimeSource()
{
    if (!_timeSource) {
        if (_settings.TimePage.empty()) {
            _timeSource = std::make_unique<MachineTimeSource>(_results);
        } else {
            if (const auto refused = CheckTimePage(_settings.TimePage)) {
                spdlog::error("time page refused: {}; every time check fails", *refused);
            }
            // A refused page still gets its source; there is no fallback to the machine's clock.
            _timeSource = std::make_unique<HttpTimeSource>(_settings.TimePage, _results);
        }
    }
    return *_timeSource;
}

void ServiceHub::UseTimeSource(std::unique_ptr<ITimeSource> source)
{
    _timeSource = std::move(source);
}

LocalGameServices& ServiceHub::LocalStore()
{
    if (!_localStore) {
        _localStore = std::make_unique<LocalGameServices>(_settings.StoreFolder, Answers());
    }
    return *_localStore;
}

IGameServices& ServiceHub::GameServices()
{
    if (_gameServices) {
        return *_gameServices;
    }
    // The local store is not recorded in _gameServices, so a later UseGameServices still takes
    // effect.
    return LocalStore();
}

void ServiceHub::UseGameServices(std::unique_ptr<IGameServices> services)
{
    _gameServices = std::move(services);
}

IAuthService& ServiceHub::Auth()
{
    if (!_auth) {
        LocalGameServices& store = LocalStore();
        // The store lends its profiles and codes. _auth is declared after _localStore and so is
        // destroyed before it.
        _auth = std::make_unique<LocalAuthService>(store.Profiles(), store.Codes(), Answers());
    }
    return *_auth;
}

IUpdateService& ServiceHub::Updates()
{
    if (!_updates) {
        _updates
            = std::make_unique<LocalUpdateService>(_settings.AvailableVersionFile, _settings.VersionCode, Answers());
    }
    return *_updates;
}

void ServiceHub::UseUpdates(std::unique_ptr<IUpdateService> updates)
{
    _updates = std::move(updates);
}

IAppRestarter& ServiceHub::Restarter()
{
    if (!_restarter) {
        _restarter = std::make_unique<ReExecRestarter>(GetWorld());
    }
    return *_restarter;
}

void ServiceHub::UseRestarter(std::unique_ptr<IAppRestarter> restarter)
{
    _restarter = std::move(restarter);
}

} // namespace Services
