#include "game/screens/shop/RefreshShopGemstoneButton.h"

#include "engine/core/GameObject.h"
#include "game/meta/BaseRepository.h"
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

void RefreshShopGemstoneButton::WhenEnabled()
{
    if (Save::UserDB::IsLoaded()) {
        _watch.Watch(Save::UserDB::Currency().Get());
        Redraw();
    }
}

void RefreshShopGemstoneButton::WhenDisabled()
{
    ColorChangedButtonSetter::WhenDisabled();
    _watch.Clear();
}

void RefreshShopGemstoneButton::UpdateStatus(Save::ObserverType type)
{
    if (type == Save::ObserverType::Gold) {
        Redraw();
    }
}

void RefreshShopGemstoneButton::Redraw()
{
    SetButtonEnable(Save::UserDB::Currency().GetGold() >= Meta::BaseRepository::GetShopResetGold());
}

void RefreshShopGemstoneButton::OnButtonClicked()
{
    const int price = Meta::BaseRepository::GetShopResetGold();
    if (!IsEnable) {
        UI::MessageOpener::OpenError(
            GetWorld(), Meta::StringRepository::GetWithSuffix(GoldShortTextId, std::to_string(price)));
        return;
    }
    if (UI::SoundManager* sound = UI::SoundManager::Instance(GetWorld())) {
        sound->PlayEffect(UI::EffectSound::Buy);
    }
    Save::UserDB::Currency().RefreshShop(true);
    if (auto* popup = GetGameObject().GetComponentInParent<UI::BasePopup>()) {
        popup->Close();
    }
}

} // namespace Screens
