#pragma once

#include "engine/core/Component.h"
#include "game/services/Generation.h"

namespace Services {

// Asks the update service once, when it starts, whether a newer version is published,
// and then blocks play with the version-check popup. A failed request shows nothing.
class VersionChecker : public Engine::Component {
public:
    void Start() override;
    void OnDestroy() override { _lifetime.Raise(); }

private:
    Generation _lifetime;
};

} // namespace Services
