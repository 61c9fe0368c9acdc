/*
 * Turns a number or a pointer position into a constrained value and mirrors it in the anchors of a
 * fill box. Pointer input becomes a 0..1 fraction that passes through SetNormalizedValue and
 * SetValue, so it raises the event just as a call from code does. Waking and SetValueWithoutNotify
 * take the same constraint and fill steps without the event.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

void Slider::Awake()
{
    // A fill box already set through SetFillRect wins over the path; a path that leads to no
    // RectTransform is fatal.
    if (!FillRectPath.empty() && !_fillRect) {
        GameObject* fill = GetGameObject().Find(FillRectPath);
        RectTransform* rect = fill ? fill->GetComponent<RectTransform>() : nullptr;
        if (!rect) {
            Fatal("slider '{}': no RectTransform at fill path '{}'", GetGameObject().GetName(), FillRectPath);
        }
        _fillRect = rect;
    }
    _value = Constrain(_value);
    UpdateFill();
}

float Slider::Constrain(float value) const
{
    // MinValue may be the larger bound, and std::clamp needs a low bound that is not above the
    // high one.
    const float low = std::min(MinValue, MaxValue);
    const float high = std::max(MinValue, MaxValue);
    value = std::clamp(value, low, high);
    return WholeNumbers ? std::round(value) : value;
}

void Slider::SetValueWithoutNotify(float value)
{
    _value = Constrain(value);
    UpdateFill();
}

void Slider::SetValue(float value)
{
    // Read through GetValue so the comparison uses the old value as the current range allows it:
    // with 8 stored and MaxValue lowered to 5, setting 5 raises nothing.
    const float old = GetValue();
    SetValueWithoutNotify(value);
    if (_value != old) {
        OnValueChanged.Raise(_value);
    }
}

float Slider::GetNormalizedValue() const
{
    if (MaxValue == MinValue) {
        return 0.0f;
    }
    // This holds for a reversed range too: from 10 to 0, a value of 4 gives -6 / -10 = 0.6.
    return std::clamp((GetValue() - MinValue) / (MaxValue - MinValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized)
{
    SetValue(MinValue + (MaxValue - MinValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::SetFillRect(RectTransform* fill)
{
    _fillRect = fill;
    UpdateFill();
}

void Slider::UpdateFill()
{
    RectTransform* fill = _fillRect.Get();
    if (!fill) {
        return;
    }
    // Only the anchors move: at t 0.25, RightToLeft spans x from 0.75 to 1.
    const float t = GetNormalizedValue();
    switch (Direction) {
    case SliderDirection::LeftToRight:
        fill->AnchorMin = { 0.0f, 0.0f };
        fill->AnchorMax = { t, 1.0f };
        break;
    case SliderDirection::RightToLeft:
        fill->AnchorMin = { 1.0f - t, 0.0f };
        fill->AnchorMax = { 1.0f, 1.0f };
        break;
    case SliderDirection::BottomToTop:
        fill->AnchorMin = { 0.0f, 0.0f };
        fill->AnchorMax = { 1.0f, t };
        break;
    case SliderDirection::TopToBottom:
        fill->AnchorMin = { 0.0f, 1.0f - t };
        fill->AnchorMax = { 1.0f, 1.0f };
        break;
    }
}

void Slider::SetFromPointer(const PointerEventData& event)
{
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!Interactable || !rect) {
        return;
    }
    const Rect box = rect->GetRect();
    const Vec2 local = rect->CanvasToLocal(event.Canvas);
    const bool horizontal = Direction == SliderDirection::LeftToRight || Direction == SliderDirection::RightToLeft;
    const float length = horizontal ? box.Width() : box.Height();
    if (length <= 0.0f) {
        return;
    }
    // For a box from -100 to 100, local x 50 gives 0.75, flipped to 0.25 for RightToLeft; a drag
    // beyond the box is clamped in SetNormalizedValue.
    float t = horizontal ? (local.x - box.Min.x) / length : (local.y - box.Min.y) / length;
    if (Direction == SliderDirection::RightToLeft || Direction == SliderDirection::TopToBottom) {
        t = 1.0f - t;
    }
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& event)
{
    SetFromPointer(event);
}

void Slider::OnDrag(const PointerEventData& event)
{
    SetFromPointer(event);
}

} // namespace Engine::UI
