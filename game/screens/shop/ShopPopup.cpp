/*
 * Shows the time left until the next shop refresh and selects the tab asked for. Each enable with
 * a loaded save, and each ShopRefresh notification, restarts a routine that counts down from the
 * seconds the save layer reports for the current clock time. Awake has to find the tab manager
 * before SetOptions can have an effect.
 */
#include "game/screens/shop/ShopPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/save/PlayerState.h"
#include "game/save/UserDB.h"
#include "game/ui/views/TabButtonManager.h"

#include <fmt/format.h>

namespace Screens {

std::string ShopPopup::RefreshText(std::int64_t seconds)
{
    // For example, 65 seconds give "1:05" and 3600 give "60:00", as there is no hours part.
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

void ShopPopup::Awake()
{
    if (Engine::GameObject* tabs = GetGameObject().Find("Shop/Tabs")) {
        _tabs = tabs->GetComponent<UI::TabButtonManager>();
    }
    PopupPossiblyHaveOpener::Awake();
}

void ShopPopup::SetOptions(int option)
{
    // An option that matches neither tab leaves the present tab selected.
    if (auto* tabs = _tabs.Get(); tabs != nullptr && (option == GemstoneTab || option == ProductTab)) {
        tabs->SetFixedTab(option);
    }
}

void ShopPopup::WhenEnabled()
{
    if (Save::UserDB::IsLoaded()) {
        _watch.Watch(Save::UserDB::Currency().Get());
        StartCountdown();
    }
    PopupPossiblyHaveOpener::WhenEnabled();
}

void ShopPopup::WhenDisabled()
{
    _watch.Clear();
    PopupPossiblyHaveOpener::WhenDisabled();
}

void ShopPopup::UpdateStatus(Save::ObserverType type)
{
    if (type == Save::ObserverType::ShopRefresh) {
        StartCountdown();
    }
}

void ShopPopup::StartCountdown()
{
    // The earlier count is stopped first, or two routines would write different times into the
    // same text.
    StopRoutine(_countdown);
    const std::int64_t seconds
        = Save::UserDB::Currency().GetShopRefreshSeconds(Save::PlayerState::Current().GetClock().GetNow());
    _countdown = StartRoutine(Countdown(seconds));
}

// The free refresh itself comes from the shop's own timer, whose notification
// restarts this count.
Engine::Routine ShopPopup::Countdown(std::int64_t seconds)
{
    Engine::GameObject* node = GetGameObject().Find("Shop/TextRefreshTime");
    auto* text = node != nullptr ? node->GetComponent<Engine::UI::Text>() : nullptr;
    // Zero is still shown before the loop ends; a negative start shows nothing. The clock is not
    // read again, so the count advances by the waits alone.
    for (; seconds >= 0; --seconds) {
        if (text != nullptr) {
            text->SetText(RefreshText(seconds));
        }
        co_await Wait(1.0);
    }
}

} // namespace Screens
