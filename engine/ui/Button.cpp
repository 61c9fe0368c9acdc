/*
 * Turns pointer presses into events and keeps a graphic tinted to match the button's state.
 * _pressed is set on pointer down and cleared on pointer up or when disabled. ApplyTint works out
 * the colour afresh from the current state, so it can be called at any time and as often as
 * needed.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

void Button::Awake()
{
    // A graphic assigned before Awake is kept.
    if (!_targetGraphic) {
        _targetGraphic = GetComponent<Graphic>();
    }
    ApplyTint();
}

void Button::OnDisable()
{
    // A press cannot outlive the button being shown; it would stay tinted.
    _pressed = false;
    ApplyTint();
}

void Button::LateUpdate()
{
    ApplyTint();
}

void Button::SetInteractable(bool interactable)
{
    _interactable = interactable;
    ApplyTint();
}

bool Button::IsInteractable() const
{
    return _interactable && CanvasGroup::Combined(GetGameObject()).Interactable;
}

void Button::SetTargetGraphic(Graphic* graphic)
{
    // The old graphic would otherwise keep the last tint, since ApplyTint only touches the current
    // one.
    if (Graphic* old = _targetGraphic.Get(); old && old != graphic) {
        old->Tint = Engine::Color::White();
    }
    _targetGraphic = graphic;
    ApplyTint();
}

void Button::OnPointerDown(const PointerEventData&)
{
    _pressed = true;
    ApplyTint();
    OnPress.Raise();
}

void Button::OnPointerUp(const PointerEventData&, bool click)
{
    if (!_pressed) {
        return; // the press ended when the button was hidden
    }
    _pressed = false;
    ApplyTint();
    OnRelease.Raise();
    if (!click) {
        return;
    }
    // Checked after OnRelease has been raised, so a handler that disables the button turns this
    // click into OnDisabledClick.
    if (IsInteractable()) {
        OnClick.Raise();
    } else {
        OnDisabledClick.Raise();
    }
}

void Button::ApplyTint()
{
    Graphic* target = _targetGraphic.Get();
    if (!target || Transition != ButtonTransition::ColorTint) {
        return;
    }
    if (!IsInteractable()) {
        target->Tint = DisabledColor;
    } else {
        target->Tint = _pressed ? PressedColor : NormalColor;
    }
}

} // namespace Engine::UI
