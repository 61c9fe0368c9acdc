/*
 * Shows the unspent points and the account level at the head of the trait screen. Awake finds the
 * two texts, enabling watches both save records and draws, and a notification from either redraws
 * both texts.
 */
#include "game/screens/trait/TraitPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/meta/StringRepository.h"
#include "game/save/UserDB.h"

namespace Screens {

namespace {

constexpr int PointTextId = 403;
constexpr int AccountLevelTextId = 404;

} // namespace

void TraitPopup::Awake()
{
    _accountLevel = GetGameObject().FindRequired("TextAccountLevel").GetComponent<Engine::UI::Text>();
    _point = GetGameObject().FindRequired("TextPoint").GetComponent<Engine::UI::Text>();
    PopupHaveOpener::Awake();
}

void TraitPopup::WhenEnabled()
{
    // Without a loaded save nothing is watched or drawn, but the base class is still enabled.
    if (Save::UserDB::IsLoaded()) {
        _watch.Watch(Save::UserDB::Level().Get());
        _watch.Watch(Save::UserDB::TraitPoint().Get());
        Redraw();
    }
    PopupHaveOpener::WhenEnabled();
}

void TraitPopup::WhenDisabled()
{
    _watch.Clear();
    PopupHaveOpener::WhenDisabled();
}

void TraitPopup::UpdateStatus(Save::ObserverType type)
{
    if (type == Save::ObserverType::TraitPoint || type == Save::ObserverType::AccountLevel) {
        Redraw();
    }
}

void TraitPopup::Redraw()
{
    // Each text is checked separately, so losing one does not stop the other from being updated.
    if (auto* point = _point.Get()) {
        point->SetText(Meta::StringRepository::GetWithFormat(PointTextId, Save::UserDB::TraitPoint().GetTraitPoint()));
    }
    if (auto* level = _accountLevel.Get()) {
        level->SetText(Meta::StringRepository::GetWithFormat(AccountLevelTextId, Save::UserDB::Level().GetLevel()));
    }
}

} // namespace Screens
