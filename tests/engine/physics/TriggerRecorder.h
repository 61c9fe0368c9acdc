#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ITriggerReceiver.h"

#include <functional>
#include <string>
#include <vector>

namespace Testing {

// Writes "+name" for each enter and "-name" for each exit it hears, optionally
// prefixed with its own object's name, and can run an action from inside a callback.
class TriggerRecorder : public Engine::Component, public Engine::ITriggerReceiver {
public:
    explicit TriggerRecorder(std::vector<std::string>& log, bool withOwner = false)
        : _log(log)
        , _withOwner(withOwner)
    {
    }

    std::function<void(Engine::BoxCollider&)> OnEnter;
    std::function<void(Engine::BoxCollider&)> OnExit;

    void OnTriggerEnter(Engine::BoxCollider& other) override
    {
        Write("+", other);
        if (OnEnter) {
            OnEnter(other);
        }
    }

    void OnTriggerExit(Engine::BoxCollider& other) override
    {
        Write("-", other);
        if (OnExit) {
            OnExit(other);
        }
    }

private:
    void Write(const char* sign, Engine::BoxCollider& other)
    {
        std::string line = _withOwner ? GetGameObject().GetName() + ":" : std::string {};
        _log.push_back(line + sign + other.GetGameObject().GetName());
    }

    std::vector<std::string>& _log;
    bool _withOwner;
};

} // namespace Testing
