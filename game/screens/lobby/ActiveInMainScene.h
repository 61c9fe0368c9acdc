#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Screens {

// A part of the lobby that exists for the whole run but is seen only in the lobby
// scene: deactivated when the lobby scene unloads, activated when it loads.
class ActiveInMainScene : public Engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Event<int>::Token _loaded = 0;
    Engine::Event<int>::Token _unloaded = 0;
};

} // namespace Screens
