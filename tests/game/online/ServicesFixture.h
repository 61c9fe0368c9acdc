#pragma once

#include "engine/core/World.h"
#include "game/context/GameContext.h"
#include "game/meta/DesignData.h"
#include "game/save/PlayerState.h"
#include "game/services/GameServices.h"
#include "game/services/IAppRestarter.h"
#include "game/services/ITimeSource.h"
#include "game/services/MonotonicClock.h"
#include "game/services/NetworkClock.h"
#include "game/services/ServiceHub.h"
#include "support/TempDir.h"

#include <chrono>
#include <memory>
#include <optional>

namespace Testing {

// A monotonic clock the test moves by hand.
class ManualMonotonic final : public Services::IMonotonicClock {
public:
    std::chrono::nanoseconds Now() const override { return *Value; }
    std::shared_ptr<std::chrono::nanoseconds> Value = std::make_shared<std::chrono::nanoseconds>(0);
};

// Answers every time request after `Delay` game seconds with `Date`, or a failure
// when it is empty; counts requests. Answers come through the services' game-time
// delivery, as the local stand-ins do.
class ScriptedTimeSource final : public Services::ITimeSource {
public:
    explicit ScriptedTimeSource(Services::ServiceHub& hub)
        : _hub(hub)
    {
    }
    void Request(std::function<void(Services::TimeFetchResult)> answer) override;

    double Delay = 0.0;
    std::optional<std::chrono::sys_seconds> Date
        = std::chrono::sys_days(std::chrono::year(2026) / 3 / 14) + std::chrono::hours(9);
    int Requests = 0;

private:
    Services::ServiceHub& _hub;
};

class RecordingRestarter final : public Services::IAppRestarter {
public:
    void Restart() override { ++Restarts; }
    int Restarts = 0;
};

// One game's world with the real data, the UI root, the player state (on the network
// clock, cloud saves through the store) and the services, over a fresh user folder.
// The time source is scripted and the restarter records; MakeServicesObject makes the
// services object as the login scene does.
class ServicesFixture {
public:
    ServicesFixture();
    ~ServicesFixture();

    Engine::World& World() { return *_world; }
    Services::ServiceHub& Hub() { return Services::ServiceHub::Of(*_world); }
    Save::SaveRepository& Saves() { return _state->GetSaveRepository(); }
    // Waits for the writer thread to end the file writes handed to it and runs their
    // answers, as the next frames would once the disk is done.
    void SettleWrites() { _state->GetWriter().Finish(); }
    Services::NetworkClock& Clock() { return *_clock; }
    ManualMonotonic& Monotonic() { return *_monotonic; }
    ScriptedTimeSource& Time() { return *_time; }
    RecordingRestarter& Restarter() { return *_restarter; }
    const std::filesystem::path& UserDir() const { return _userDir.Path(); }

    Engine::GameObject& MakeServicesObject();
    // Loads a scene by build index now.
    void LoadScene(int index);
    int ActiveScene() const;
    void Frames(int count);
    void RunFor(double seconds);
    // Frames at the pace of the wall clock, for services that do real I/O.
    void RunRealTime(double seconds);
    // Whether the popup of this object name is shown (on one of the pool's stacks).
    bool IsShown(std::string_view objectName);

private:
    // First in, last out, as in the game: the accessors find nothing once the parts go.
    Context::GameContext _context;
    Services::GameServices _services;
    TempDir _userDir;
    std::unique_ptr<Engine::World> _world;
    std::unique_ptr<Meta::DesignData> _design;
    Services::NetworkClock* _clock = nullptr;
    ManualMonotonic* _monotonic = nullptr;
    ScriptedTimeSource* _time = nullptr;
    RecordingRestarter* _restarter = nullptr;
    std::unique_ptr<Save::PlayerState> _state;
};

} // namespace Testing
