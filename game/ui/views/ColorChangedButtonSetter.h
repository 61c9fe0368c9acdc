#pragma once

#include "game/ui/views/ButtonSetter.h"

namespace UI {

class ColorChanger;

// A button setter that also looks disabled: pressed colour while not enabled.
class ColorChangedButtonSetter : public ButtonSetter {
public:
    void SetButtonEnable(bool isButtonEnable) override;
    // The enabled state and the look set apart.
    void SetButtonEnable(bool isButtonEnable, bool buttonColorDisabled);

    // Uses the object's ColorChanger, adding one when it has none, and gives it the
    // look asked for before (a hidden button may be set before it wakes).
    void Awake() override;

private:
    ColorChanger* _colorChanger = nullptr;
    bool _colorDisabled = false;
};

} // namespace UI
