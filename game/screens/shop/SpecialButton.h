#pragma once

#include "game/ui/views/ButtonSetter.h"

namespace Screens {

// The daily special's buy button: grants the day's special gold pack.
class SpecialButton final : public UI::ButtonSetter {
public:
    void OnButtonClicked() override;
};

} // namespace Screens
