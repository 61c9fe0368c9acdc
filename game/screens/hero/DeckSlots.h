#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace Screens {

class DeckSelected;

// The deck slots of the hero screen ("Deck/Selected"), one DeckSelected child per
// slot. In change mode every slot offers to take the candidate hero.
class DeckSlots final : public Engine::Component {
public:
    // Binds each slot to the deck's hero at its index.
    void Fill();
    // Shows the slots' change buttons for `heroId`, or hides them when already shown.
    void ToggleChangeMode(int heroId);
    void EndChangeMode();
    bool IsChangeMode() const { return _candidate >= 0; }
    std::vector<DeckSelected*> Slots() const;

    void Awake() override;

private:
    void Change(int idx);
    void ShowChange(bool isOn) const;

    std::vector<Engine::Ref<DeckSelected>> _slots;
    int _candidate = -1;
};

} // namespace Screens
