#pragma once

#include "engine/core/System.h"
#include "game/services/FaultPlan.h"
#include "game/services/ServiceAnswers.h"
#include "game/services/ServiceSettings.h"

#include <memory>

namespace Services {

class APIObject;
class BackendAPI;
class GooglePlayGameServiceAPI;
class IAppRestarter;
class IAuthService;
class IGameServices;
class ITimeSource;
class IUpdateService;
class LocalGameServices;
class NetworkClock;
class ResultQueue;
class TimeAPI;

// The services of one game: what they share (the result queue drained each frame,
// the injected faults, the settings), the outside services behind their interfaces,
// and the service components of the services object once it is made. Anything left
// unset when first asked for is made from the settings: the network clock over the
// time page or the machine's clock, the local store, the local update service and the
// re-executing restarter.
class ServiceHub final : public Engine::System {
public:
    explicit ServiceHub(Engine::World& world);
    ~ServiceHub() override;

    static ServiceHub& Of(Engine::World& world);

    // Answers from other threads reach game code here, before Update.
    void OnInput() override;

    void Configure(ServiceSettings settings);
    const ServiceSettings& Settings() const { return _settings; }
    const std::shared_ptr<ResultQueue>& Results() const { return _results; }
    FaultPlan& Faults() { return _faults; }

    // The game's clock; the player state reads the same one.
    NetworkClock& Clock();
    void UseClock(NetworkClock& clock) { _clock = &clock; }
    ITimeSource& TimeSource();
    void UseTimeSource(std::unique_ptr<ITimeSource> source);
    // How the local stand-ins answer: with the injected faults, later in game time on
    // the services object (on the next frame before it exists).
    ServiceAnswers Answers();
    // The local store, also when another store serves the game's sign-in.
    LocalGameServices& LocalStore();
    IGameServices& GameServices();
    void UseGameServices(std::unique_ptr<IGameServices> services);
    IAuthService& Auth();
    IUpdateService& Updates();
    void UseUpdates(std::unique_ptr<IUpdateService> updates);
    IAppRestarter& Restarter();
    void UseRestarter(std::unique_ptr<IAppRestarter> restarter);

    // The service components, set while they live (the first of each kind).
    APIObject* Api = nullptr;
    TimeAPI* Time = nullptr;
    GooglePlayGameServiceAPI* Games = nullptr;
    BackendAPI* Backend = nullptr;

private:
    ServiceSettings _settings;
    std::shared_ptr<ResultQueue> _results;
    FaultPlan _faults;
    NetworkClock* _clock = nullptr;
    std::unique_ptr<NetworkClock> _ownClock;
    std::unique_ptr<ITimeSource> _timeSource;
    std::unique_ptr<LocalGameServices> _localStore;
    std::unique_ptr<IGameServices> _gameServices;
    std::unique_ptr<IAuthService> _auth;
    std::unique_ptr<IUpdateService> _updates;
    std::unique_ptr<IAppRestarter> _restarter;
};

} // namespace Services
