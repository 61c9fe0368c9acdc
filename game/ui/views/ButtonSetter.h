#pragma once

#include "game/ui/views/View.h"

namespace Engine::UI {
class Button;
}

namespace UI {

// A view on a button: a press calls OnButtonClicked, and each kind decides there what
// a disabled state (IsEnable false) forbids.
class ButtonSetter : public View {
public:
    bool IsEnable = true;

    virtual void OnButtonClicked() { }
    virtual void SetButtonEnable(bool isButtonEnable) { IsEnable = isButtonEnable; }

    // Binds the button on this object (fatal without one), then the view's hook.
    void Awake() override;

protected:
    Engine::UI::Button& GetButton() const { return *_button; }

private:
    Engine::UI::Button* _button = nullptr;
};

} // namespace UI
