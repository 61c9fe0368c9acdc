#pragma once

#include "engine/core/Component.h"

namespace UI {

// Follows the developer console's hit-box switch in the preference store while its
// object is live: the window outlines every trigger and body box of the battle. Off
// again when the object goes (the battle ends). No rule reads it.
class HitBoxSwitch final : public Engine::Component {
public:
    void Update() override;
    void OnDisable() override;
};

} // namespace UI
