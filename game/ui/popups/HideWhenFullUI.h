#pragma once

#include "engine/core/Component.h"

namespace UI {

// A part of the lobby that a full popup covers: hidden while one is shown.
class HideWhenFullUI : public Engine::Component {
public:
    // Registers with the popup pool.
    void Awake() override;
    void SetOn(bool isOn);
};

} // namespace UI
