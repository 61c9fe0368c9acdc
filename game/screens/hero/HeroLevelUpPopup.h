#pragma once

#include "game/ui/popups/Popup.h"

namespace Screens {

// Shown right after a hero levels up: the hero with its attack and hit points before
// and after the new level.
class HeroLevelUpPopup final : public UI::Popup {
public:
    void Set(int characterId);
};

} // namespace Screens
