#pragma once

#include "engine/core/Component.h"

namespace UI {

// Gives the button on its object a click sound.
class ButtonSoundInvoker : public Engine::Component {
public:
    bool isSpecial = false;

    void Awake() override;
};

} // namespace UI
