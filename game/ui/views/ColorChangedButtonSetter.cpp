/*
 * Couples a button's enabled flag with its darkened look, keeping the look in _colorDisabled until
 * Awake has a ColorChanger to pass it to.
 */
#include "game/ui/views/ColorChangedButtonSetter.h"

#include "engine/core/GameObject.h"
#include "game/ui/views/ColorChanger.h"

namespace UI {

void ColorChangedButtonSetter::SetButtonEnable(bool isButtonEnable)
{
    SetButtonEnable(isButtonEnable, !isButtonEnable);
}

void ColorChangedButtonSetter::SetButtonEnable(bool isButtonEnable, bool buttonColorDisabled)
{
    ButtonSetter::SetButtonEnable(isButtonEnable);
    _colorDisabled = buttonColorDisabled;
    if (_colorChanger != nullptr) {
        _colorChanger->Change(buttonColorDisabled);
    }
}

void ColorChangedButtonSetter::Awake()
{
    // Done before the base Awake, which may run WhenEnabled at once.
    _colorChanger = &GetGameObject().GetOrAddComponent<ColorChanger>();
    if (_colorDisabled) {
        _colorChanger->Change(true);
    }
    ButtonSetter::Awake();
}

} // namespace UI
