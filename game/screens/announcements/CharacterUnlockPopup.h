#pragma once

#include "game/ui/popups/PopupHandleCloseAction.h"

namespace Screens {

// Announces one newly unlocked hero: its figure, the star grade its skill works at,
// its level-1 attack and hit points, its description, name and class.
class CharacterUnlockPopup : public UI::PopupHandleCloseAction {
public:
    void Set(int characterId);
    int Shown() const { return _characterId; }

    void WhenDisabled() override;

private:
    int _characterId = 0;
};

} // namespace Screens
