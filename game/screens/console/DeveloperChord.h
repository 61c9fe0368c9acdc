#pragma once

#include "engine/core/Component.h"

namespace Screens {

// Opens the developer console on Ctrl+Shift+D, wherever the player is; the other way
// in is the developer setting's button in the settings.
class DeveloperChord final : public Engine::Component {
public:
    void Update() override;
};

} // namespace Screens
