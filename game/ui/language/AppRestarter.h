#pragma once

#include "engine/core/System.h"

#include <functional>
#include <memory>

namespace UI {

// Restarts the app so that a stored language takes effect. Behind an interface so
// tests count restarts instead of relaunching.
class IAppRestarter {
public:
    virtual ~IAppRestarter() = default;
    virtual void RestartGame() = 0;
};

// Saves what is waiting to be saved, then re-executes this process with its own
// command line.
class ProcessRestarter : public IAppRestarter {
public:
    void RestartGame() override;
};

// The world's restarter; ProcessRestarter until another is installed.
class AppRestart : public Engine::System {
public:
    explicit AppRestart(Engine::World& world);

    void Install(std::unique_ptr<IAppRestarter> restarter) { _restarter = std::move(restarter); }
    IAppRestarter& Get() { return *_restarter; }

private:
    std::unique_ptr<IAppRestarter> _restarter;
};

} // namespace UI
