#pragma once

#include "engine/core/Object.h"
#include "game/save/IObserver.h"
#include "game/screens/common/SubjectWatch.h"
#include "game/ui/views/View.h"

#include <functional>

namespace Engine {
class GameObject;
}

namespace Save {
class HeroData;
}

namespace Screens {

// One deck slot of the hero screen: the hero in slot `idx`, and the change button that
// the deck-change flow shows to put the selected hero here.
class DeckSelected final : public UI::View, public Save::IObserver {
public:
    void Set(int idx, Save::HeroData& hero, std::function<void(int)> change);
    void ShowChange(bool isOn);
    int Index() const { return _idx; }
    const Save::HeroData* Hero() const { return _hero; }

    void UpdateStatus(Save::ObserverType type) override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Awake() override;
    void OnDestroy() override { _watch.Clear(); }

private:
    void Watch();
    // Takes the hero the deck now holds in this slot; a swap seen while shown plays the
    // deck-change sound.
    void FollowDeck(bool announce);
    void Redraw();

    SubjectWatch _watch { *this };
    Save::HeroData* _hero = nullptr;
    int _idx = -1;
    std::function<void(int)> _change;
    Engine::Ref<Engine::GameObject> _changeButton;
};

} // namespace Screens
