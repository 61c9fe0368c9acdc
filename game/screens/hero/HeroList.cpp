/*
 * Keeps the ids of the save's heroes in one flat order and spreads them over scroll rows, each row
 * holding as many heroes as it has HeroView entries. MakeList sizes the scroll, refills the deck
 * slots and chooses the hero for the detail, while the scroll calls BindRow to fill a row. Opening
 * a hero by id scrolls to its row first, then goes through the entry that shows it, or straight to
 * the save when no entry does. Awake has to run before any of this, since it finds the scroll, the
 * detail and the slots.
 */
#include "game/screens/hero/HeroList.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollList.h"
#include "game/meta/CharacterRepository.h"
#include "game/save/ConditionChecker.h"
#include "game/save/HeroData.h"
#include "game/save/UserDB.h"
#include "game/screens/hero/DeckSlots.h"
#include "game/screens/hero/HeroDetailView.h"
#include "game/screens/hero/HeroView.h"
#include "game/ui/popups/BasePopup.h"

#include <algorithm>

namespace Screens {

void HeroList::Awake()
{
    _scroll = GetComponent<Engine::UI::ScrollList>();
    if (!_scroll) {
        Engine::Fatal("hero list '{}' needs a ScrollList", GetGameObject().GetName());
    }
    // The detail and the deck sit beside the list in its popup.
    Engine::GameObject* root = &GetGameObject();
    // With no popup above it, the list's own object is the root the two paths are looked up from.
    if (auto* popup = GetGameObject().GetComponentInParent<UI::BasePopup>()) {
        root = &popup->GetGameObject();
    }
    _detailView = root->FindRequired("HeroDetailView").GetComponent<HeroDetailView>();
    _selectedList = root->FindRequired("Deck/Selected").GetComponent<DeckSlots>();
    if (!_detailView || !_selectedList) {
        Engine::Fatal("hero list '{}' needs a HeroDetailView and a DeckSlots on Deck/Selected", root->GetName());
    }
    _detailView->SetDeckSlots(*_selectedList.Get());
    _scroll->SetBinder([this](Engine::GameObject& row, int rowIndex) { BindRow(row, rowIndex); });
    View::Awake();
}

int HeroList::Columns(Engine::GameObject& row) const
{
    // Hidden entries are counted too, because BindRow hides the unused ones of a last row. The
    // minimum of 1 keeps the divisions by _columns valid.
    return std::max(1, static_cast<int>(row.GetComponentsInChildren<HeroView>(true).size()));
}

void HeroList::MakeList()
{
    if (!Save::UserDB::IsLoaded() || !_scroll) {
        return;
    }
    if (static_cast<int>(_heroIds.size()) != Save::UserDB::Hero().GetHeroCount()) {
        _heroIds.clear();
        Save::UserDB::Hero().ForEachHero([this](Save::HeroData& hero) { _heroIds.push_back(hero.Id()); });
    }
    const int count = static_cast<int>(_heroIds.size());
    // Rounded up so that a part-filled row still counts: 10 heroes in 4 columns give (10 + 3) / 4
    // = 3 rows, the last with 2 heroes.
    _scroll->ReplaceData(count == 0 ? 0 : (count + _columns - 1) / _columns);
    // The first row made tells how many entries a row holds.
    if (!_scroll->GetCells().empty()) {
        // _columns starts at 1, so the first pass asks for one row per hero; once a real row
        // exists its entries are counted and the scroll is sized again.
        const int columns = Columns(*_scroll->GetCells().front().Object.Get());
        if (columns != _columns) {
            _columns = columns;
            _scroll->ReplaceData((count + _columns - 1) / _columns);
        }
    }
    _selectedList->Fill();

    Save::ConditionChecker& conditions = Save::ConditionChecker::Instance();
    if (conditions.Check(Save::ConditionType::NewHero, false)) {
        const std::vector<int> unlocked
            = Meta::CharacterRepository::GetNewUnlockedAtBattleLevel(Save::UserDB::Level().GetBattleLevel());
        const auto found = std::find_if(unlocked.begin(), unlocked.end(),
            [this](int id) { return std::find(_heroIds.begin(), _heroIds.end(), id) != _heroIds.end(); });
        // The condition is removed only after a hero was opened. When none of the unlocked ids is
        // in the list, it is left in place and the choice below applies.
        if (found != unlocked.end()) {
            OpenDetail(*found);
            conditions.RemoveCondition(Save::ConditionType::NewHero);
            return;
        }
    }
    // A hero already in the detail is kept when the list shows again.
    if (_detailView->Hero() == nullptr && count > 0) {
        OpenDetail(_heroIds.front());
    }
}

void HeroList::BindRow(Engine::GameObject& row, int rowIndex)
{
    const std::vector<HeroView*> views = row.GetComponentsInChildren<HeroView>(true);
    const Save::HeroData* shown = _detailView ? _detailView->Hero() : nullptr;
    for (std::size_t k = 0; k < views.size(); ++k) {
        // Row 2 with 4 entries starts at index 8. With 10 heroes its first two entries take 8 and
        // 9, and the other two fall past the end and are hidden.
        const std::size_t index = static_cast<std::size_t>(rowIndex) * views.size() + k;
        HeroView& view = *views[k];
        if (index >= _heroIds.size()) {
            view.GetGameObject().SetActive(false);
            continue;
        }
        Save::HeroData& hero = Save::UserDB::Hero().GetHero(_heroIds[index]);
        view.Set(hero, [this](HeroView& opened) { OpenDetail(opened); });
        // Compares addresses, not ids: the detail has to hold the save's own hero object for the
        // mark to appear.
        view.ShowSelected(&hero == shown);
    }
}

HeroView* HeroList::ViewOf(int heroId) const
{
    for (const auto& cell : _scroll->GetCells()) {
        if (cell.Index < 0 || !cell.Object) {
            continue;
        }
        for (HeroView* view : cell.Object->GetComponentsInChildren<HeroView>()) {
            if (view->Data() != nullptr && view->Data()->Id() == heroId) {
                return view;
            }
        }
    }
    return nullptr;
}

void HeroList::OpenDetail(int heroId)
{
    const auto at = std::find(_heroIds.begin(), _heroIds.end(), heroId);
    if (at == _heroIds.end()) {
        return;
    }
    // The position divided by the columns gives the row: position 9 in 4 columns is row 2.
    // Scrolling comes before the lookup so that ViewOf searches the cells as they are after the
    // move.
    _scroll->ScrollToIndex(static_cast<int>(at - _heroIds.begin()) / _columns);
    if (HeroView* view = ViewOf(heroId)) {
        OpenDetail(*view);
    } else {
        // No entry shows the hero, so there is no mark to hand over; BindRow sets it when the
        // hero's row is bound, by comparing with the detail's hero.
        _detailView->Set(Save::UserDB::Hero().GetHero(heroId), nullptr);
    }
}

void HeroList::OpenDetail(HeroView& view)
{
    // The entry must have been Set before, as its hero is dereferenced unchecked.
    _detailView->Set(*view.Data(), &view.GetGameObject().FindRequired("Selected"));
    view.ShowSelected(true);
}

} // namespace Screens
