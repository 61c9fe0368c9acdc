/*
 * Draws the player's gold when enabled and again on each gold notice, watching the currency
 * subject only between enabling and disabling.
 */
#include "game/screens/currency/GoldView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/meta/NumberText.h"
#include "game/save/UserDB.h"

namespace Screens {

std::string GoldView::GoldText(long long gold)
{
    // 9,999,999 is still printed in full; from 10,000,000 on the fixed text appears, its plus sign
    // meaning "more than this".
    return gold < ShownLimit ? Meta::FormatThousands(gold) : "+9,999,999";
}

void GoldView::Awake()
{
    _text = GetGameObject().FindRequired("TextGold").GetComponent<Engine::UI::Text>();
    View::Awake();
}

void GoldView::WhenEnabled()
{
    if (Save::UserDB::IsLoaded()) {
        _watch.Watch(Save::UserDB::Currency().Get());
        Redraw();
    }
}

void GoldView::WhenDisabled()
{
    View::WhenDisabled();
    _watch.Clear();
}

void GoldView::UpdateStatus(Save::ObserverType type)
{
    if (type == Save::ObserverType::Gold) {
        Redraw();
    }
}

void GoldView::Redraw()
{
    if (auto* text = _text.Get()) {
        text->SetText(GoldText(Save::UserDB::Currency().GetGold()));
    }
}

} // namespace Screens
