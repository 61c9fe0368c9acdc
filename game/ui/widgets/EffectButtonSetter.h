#pragma once

#include "game/ui/views/View.h"

namespace UI {

// A view driven by the effect button on its object: clicks go to OnButtonClicked,
// presses while disabled to OnDisableButtonClicked.
class EffectButtonSetter : public View {
public:
    void Awake() override;

    virtual void OnButtonClicked() { }
    virtual void OnDisableButtonClicked() { }
};

} // namespace UI
