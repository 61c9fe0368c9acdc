/*
 * Feeds the scroll list with pass step ids. Awake installs the binder that turns a cell's index
 * into an id, and the first enable with loaded data fills the ids.
 */
#include "game/screens/pass/BattlePassListView.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollList.h"
#include "game/meta/PassMeta.h"
#include "game/meta/PassRepository.h"
#include "game/save/UserDB.h"
#include "game/screens/pass/BattlePassView.h"

namespace Screens {

void BattlePassListView::Awake()
{
    _scroll = GetComponent<Engine::UI::ScrollList>();
    if (!_scroll) {
        Engine::Fatal("pass list '{}' needs a ScrollList", GetGameObject().GetName());
    }
    _scroll->SetBinder([this](Engine::GameObject& cell, int index) {
        if (auto* view = cell.GetComponent<BattlePassView>()) {
            view->Set(_ids.at(static_cast<std::size_t>(index)));
        }
    });
    View::Awake();
}

void BattlePassListView::WhenEnabled()
{
    if (!Save::UserDB::IsLoaded() || !_scroll) {
        return;
    }
    // The ids are read once and kept. They must be complete before ReplaceData, since the binder
    // looks up each index in them.
    if (_ids.empty()) {
        for (const Meta::PassMeta* row : Meta::PassRepository::GetAll()) {
            _ids.push_back(row->Id);
        }
        _scroll->ReplaceData(static_cast<int>(_ids.size()));
    }
    // Ids are taken to run from 1 in table order, so step 5 scrolls to index 4.
    _scroll->ScrollToIndex(Save::UserDB::Buy().GetCurStep().Id - 1);
}

} // namespace Screens
