#pragma once

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace Testing {

// Keeps the names of the animation events it hears, and can act on one.
class EventLog : public Engine::Component, public Engine::IAnimationEventReceiver {
public:
    std::vector<std::string> Names;
    std::function<void(std::string_view)> OnEvent;

    void OnAnimationEvent(std::string_view name) override
    {
        Names.emplace_back(name);
        if (OnEvent) {
            OnEvent(name);
        }
    }

    std::vector<std::string> Take() { return std::exchange(Names, {}); }
};

} // namespace Testing
