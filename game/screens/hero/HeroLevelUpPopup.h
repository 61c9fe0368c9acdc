#pragma once

#include "game/ui/popups/Popup.h"

namespace Screens {

// Shown right after a hero levels up: the hero's animated figure with its attack and
// hit points before and after the new level. The figure is made for each showing and
// destroyed when the popup closes.
class HeroLevelUpPopup final : public UI::Popup {
public:
    void Set(int characterId);

    void WhenDisabled() override;

private:
    void DropFigure();
};

} // namespace Screens
