#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine::UI {

class Graphic;

enum class ButtonTransition { None, ColorTint };

// A pressable control. Pointer down and up are raised for every press, interactable or
// not; a press that ends over the button raises OnClick when the button is
// interactable (its own flag and every canvas group above), else OnDisabledClick.
class Button : public Component, public IPointerHandler {
public:
    Event<> OnClick;
    Event<> OnDisabledClick;
    Event<> OnPress; // pointer down
    Event<> OnRelease; // pointer up, wherever the pointer is

    ButtonTransition Transition = ButtonTransition::ColorTint;
    Engine::Color NormalColor = Engine::Color::White();
    Engine::Color PressedColor { 0.78f, 0.78f, 0.78f, 1.0f };
    Engine::Color DisabledColor { 0.78f, 0.78f, 0.78f, 0.5f };

    void Awake() override;
    void OnDisable() override;
    // Follows canvas-group changes, which raise nothing.
    void LateUpdate() override;

    bool GetInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // The own flag and every canvas group above.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    // The graphic tinted by the transition; the Graphic on this object by default.
    Graphic* GetTargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event, bool click) override;

private:
    void ApplyTint();

    bool _interactable = true;
    bool _pressed = false;
    Ref<Graphic> _targetGraphic;
};

} // namespace Engine::UI
