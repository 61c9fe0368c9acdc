/*
 * Runs a buy button whose price and purchase come from a subclass. While shown it watches the
 * currency record, so a gold change redraws its enabled state. A press reports the price when gold
 * is short, or else buys and closes the surrounding popup.
 */
#include "game/screens/common/GoldConfirmButton.h"

#include "engine/core/GameObject.h"
#include "game/meta/StringRepository.h"
#include "game/save/UserDB.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/MessageOpener.h"
#include "game/ui/sound/SoundManager.h"

#include <string>

namespace Screens {

namespace {

constexpr int GoldShortTextId = 6007;

} // namespace

void GoldConfirmButton::WhenEnabled()
{
    if (Save::UserDB::IsLoaded()) {
        _watch.Watch(Save::UserDB::Currency().Get());
        Redraw();
    }
}

void GoldConfirmButton::WhenDisabled()
{
    ColorChangedButtonSetter::WhenDisabled();
    _watch.Clear();
}

void GoldConfirmButton::UpdateStatus(Save::ObserverType type)
{
    if (type == Save::ObserverType::Gold) {
        Redraw();
    }
}

void GoldConfirmButton::Redraw()
{
    // Gold equal to the price is enough: 100 gold enables a price of 100, 99 does not.
    SetButtonEnable(Save::UserDB::Currency().GetGold() >= Price());
}

void GoldConfirmButton::OnButtonClicked()
{
    // A button drawn as disabled still receives its clicks, which is how the shortage message is
    // reached.
    if (!IsEnable) {
        UI::MessageOpener::OpenError(
            GetWorld(), Meta::StringRepository::GetWithSuffix(GoldShortTextId, std::to_string(Price())));
        return;
    }
    if (UI::SoundManager* sound = UI::SoundManager::Instance(GetWorld())) {
        sound->PlayEffect(UI::EffectSound::Buy);
    }
    Buy();
    if (auto* popup = GetGameObject().GetComponentInParent<UI::BasePopup>()) {
        popup->Close();
    }
}

} // namespace Screens
