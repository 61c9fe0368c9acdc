#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

#include <string>

namespace Engine::UI {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between MinValue and MaxValue shown by a fill box whose anchors follow the
// value. When interactable, pressing or dragging over the slider's box sets the value
// from the pointer.
class Slider : public Component, public IPointerHandler, public IDragHandler {
public:
    float MinValue = 0.0f;
    float MaxValue = 1.0f;
    bool WholeNumbers = false;
    bool Interactable = true;
    SliderDirection Direction = SliderDirection::LeftToRight;
    Event<float> OnValueChanged;

    void Awake() override;

    // Always within the current range, also after the range changed.
    float GetValue() const { return Constrain(_value); }
    // Clamped to the range (and rounded with WholeNumbers); raises OnValueChanged when
    // the value changes.
    void SetValue(float value);
    // Sets the value without raising OnValueChanged.
    void SetValueWithoutNotify(float value);
    // 0..1 along the range; 0 for an empty range.
    float GetNormalizedValue() const;
    void SetNormalizedValue(float normalized);

    RectTransform* GetFillRect() const { return _fillRect.Get(); }
    void SetFillRect(RectTransform* fill);
    // A descendant path ("Fill Area/Fill") found when the slider wakes.
    std::string FillRectPath;

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData&, bool) override { }
    void OnBeginDrag(const PointerEventData&) override { }
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData&) override { }

private:
    float Constrain(float value) const;
    void SetFromPointer(const PointerEventData& event);
    void UpdateFill();

    float _value = 0.0f;
    Ref<RectTransform> _fillRect;
};

} // namespace Engine::UI
