/*
 * Shows one step's number and its lock. Set binds the marker to a step, and from then on enabling
 * and PassPoint reports redraw the lock alone.
 */
#include "game/screens/pass/BattlePassProgressView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/save/UserDB.h"

namespace Screens {

void BattlePassProgressView::Set(int id)
{
    _id = id;
    GetGameObject().FindRequired("TextId").GetComponent<Engine::UI::Text>()->SetText(std::to_string(id));
    // A marker may be given another step later, so the earlier watch is dropped before the new one
    // starts.
    _watch.Clear();
    _watch.Watch(Save::UserDB::Buy().Get());
    Redraw();
}

void BattlePassProgressView::WhenEnabled()
{
    // An id of -1 means Set has not run yet, and there is no step to draw.
    if (_id >= 0 && Save::UserDB::IsLoaded()) {
        _watch.Watch(Save::UserDB::Buy().Get());
        Redraw();
    }
}

void BattlePassProgressView::WhenDisabled()
{
    View::WhenDisabled();
    _watch.Clear();
}

void BattlePassProgressView::UpdateStatus(Save::ObserverType type)
{
    if (type == Save::ObserverType::PassPoint) {
        Redraw();
    }
}

void BattlePassProgressView::Redraw()
{
    GetGameObject().FindRequired("Lock").SetActive(!Save::UserDB::Buy().IsPassComplete(_id));
}

} // namespace Screens
