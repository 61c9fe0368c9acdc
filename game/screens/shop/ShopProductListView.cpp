/*
 * Supplies a ScrollList with the product ids of one category. Awake installs the binder that turns
 * a cell index into a product, and each enable with a loaded save reloads the ids.
 */
#include "game/screens/shop/ShopProductListView.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollList.h"
#include "game/meta/InAppProductRepository.h"
#include "game/save/UserDB.h"
#include "game/screens/shop/ShopProductView.h"

namespace Screens {

void ShopProductListView::Awake()
{
    _scroll = GetComponent<Engine::UI::ScrollList>();
    if (!_scroll) {
        Engine::Fatal("product list '{}' needs a ScrollList", GetGameObject().GetName());
    }
    _scroll->SetBinder([this](Engine::GameObject& cell, int index) {
        if (auto* view = cell.GetComponent<ShopProductView>()) {
            view->Set(_ids.at(static_cast<std::size_t>(index)));
        }
    });
    View::Awake();
}

void ShopProductListView::WhenEnabled()
{
    if (!Save::UserDB::IsLoaded() || !_scroll) {
        return;
    }
    // The ids must be replaced before the new count is announced, because the binder reads them by
    // index and at() throws when an index is out of range.
    _ids = Meta::InAppProductRepository::Get(Category);
    _scroll->ReplaceData(static_cast<int>(_ids.size()));
}

} // namespace Screens
