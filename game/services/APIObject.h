#pragma once

#include "engine/core/Component.h"

#include <functional>

namespace Services {

// Marks the services object, which survives every scene load, and runs delayed
// actions on it in game time. The first one made stays in charge; a later one
// destroys its own object.
class APIObject : public Engine::Component {
public:
    static APIObject* Instance(Engine::World& world);

    // Runs `toDo` once, `seconds` of game time from now.
    void WaitAndDo(double seconds, std::function<void()> toDo);

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine WaitRoutine(double seconds, std::function<void()> toDo);
};

} // namespace Services
