#pragma once

#include "engine/core/Object.h"
#include "game/save/IObserver.h"
#include "game/screens/common/SubjectWatch.h"
#include "game/ui/views/ColorChangedButtonSetter.h"

namespace Save {
class HeroData;
}

namespace Screens {

class DeckSlots;

// Puts the hero of the detail view into the deck: enabled while the hero is unlocked
// and not in the deck; a press opens (or closes) the slots' change buttons.
class DeckChangeButton final : public UI::ColorChangedButtonSetter, public Save::IObserver {
public:
    void Set(Save::HeroData& hero, bool isUnlocked, DeckSlots& slots);
    void OnButtonClicked() override;
    void UpdateStatus(Save::ObserverType type) override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnDestroy() override { _watch.Clear(); }

private:
    void Redraw();

    SubjectWatch _watch { *this };
    Save::HeroData* _hero = nullptr;
    bool _isUnlocked = false;
    Engine::Ref<DeckSlots> _slots;
};

} // namespace Screens
