#pragma once

#include "engine/core/Object.h"
#include "game/ui/views/View.h"

#include <vector>

namespace Engine::UI {
class ScrollList;
}

namespace Screens {

class DeckSlots;
class HeroDetailView;
class HeroView;

// The list of every hero, in rows of HeroView entries scrolled by a ScrollList on the
// same object. Each showing binds the deck slots and picks the hero the detail shows:
// a newly unlocked hero when one is pending, else the first hero the first time.
class HeroList final : public UI::View {
public:
    void MakeList();
    // Shows `heroId` in the detail, scrolling its row into view.
    void OpenDetail(int heroId);

    HeroDetailView* GetDetailView() const { return _detailView.Get(); }
    DeckSlots* GetSelectedList() const { return _selectedList.Get(); }

    void WhenEnabled() override { MakeList(); }
    void Awake() override;

private:
    void BindRow(Engine::GameObject& row, int rowIndex);
    void OpenDetail(HeroView& view);
    HeroView* ViewOf(int heroId) const;
    int Columns(Engine::GameObject& row) const;

    Engine::Ref<Engine::UI::ScrollList> _scroll;
    Engine::Ref<HeroDetailView> _detailView;
    Engine::Ref<DeckSlots> _selectedList;
    std::vector<int> _heroIds;
    int _columns = 1;
};

} // namespace Screens
