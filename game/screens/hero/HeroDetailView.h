#pragma once

#include "engine/core/Object.h"
#include "game/save/IObserver.h"
#include "game/screens/common/SubjectWatch.h"
#include "game/ui/views/View.h"

namespace Engine {
class GameObject;
}

namespace Save {
class HeroData;
}

namespace Screens {

class DeckSlots;

// The detail of the hero picked in the list: its figure, level, stats or skill (two
// pages), what the next level costs, and the upgrade and deck-change buttons.
class HeroDetailView final : public UI::View, public Save::IObserver {
public:
    // `frame` is the selection frame of the entry that opened the detail; the previous
    // entry's frame is hidden.
    void Set(Save::HeroData& hero, Engine::GameObject* frame);
    const Save::HeroData* Hero() const { return _hero; }
    bool IsShowStat() const { return _isShowStat; }
    void ShowDescription(bool flip);
    // The sheet of the hero's figures per star grade ("StatSheet" beside this view).
    void ShowStatSheet();
    void SetDeckSlots(DeckSlots& slots);

    void UpdateStatus(Save::ObserverType type) override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Awake() override;
    void OnDestroy() override { _watch.Clear(); }

private:
    void Watch();
    void Redraw();
    void DrawStatics();
    void TakeFigure(int heroId);
    void ReturnFigure();

    SubjectWatch _watch { *this };
    Save::HeroData* _hero = nullptr;
    Engine::Ref<Engine::GameObject> _deactivateWhenChanged;
    Engine::Ref<DeckSlots> _slots;
    Engine::Ref<Engine::GameObject> _figure;
    bool _isShowStat = true;
};

} // namespace Screens
