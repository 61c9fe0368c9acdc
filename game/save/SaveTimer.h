#pragma once

#include "engine/core/Component.h"

#include <functional>

namespace Save {

// Runs one delayed action in game time on an object that survives scene loads.
class SaveTimer final : public Engine::Component {
public:
    void WaitAndDo(double seconds, std::function<void()> action);
    void Cancel() { StopAllRoutines(); }

private:
    Engine::Routine Run(double seconds, std::function<void()> action);
};

} // namespace Save
