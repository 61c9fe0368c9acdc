/*
 * Offers a published update and starts it on request. Of fetches the pooled popup and attaches
 * this behaviour to it, Set stores the service and its offer before showing the popup, and each
 * press of the button goes through UpdateApp with what was stored.
 */
#include "game/online/VersionCheckPopup.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/PopupPool.h"

#include <spdlog/spdlog.h>

namespace Services {

void VersionCheckPopup::Awake()
{
    Engine::GameObject* node = GetGameObject().Find("ButtonGo");
    Engine::UI::Button* go = node == nullptr ? nullptr : node->GetComponent<Engine::UI::Button>();
    if (go == nullptr) {
        Engine::Fatal("'{}' has no button 'ButtonGo'", GetGameObject().GetName());
    }
    go->OnClick.Add([this] { UpdateApp(); });
}

VersionCheckPopup& VersionCheckPopup::Of(Engine::World& world)
{
    UI::BasePopup* popup = UI::PopupPool::Instance(world).GetPopup(UI::PopupType::VersionCheck);
    if (popup == nullptr) {
        Engine::Fatal("no VersionCheckPopup");
    }
    // Later calls get the same component back, so the button is wired once.
    return popup->GetGameObject().GetOrAddComponent<VersionCheckPopup>();
}

void VersionCheckPopup::OnDestroy()
{
    _lifetime.Raise();
}

void VersionCheckPopup::Set(IUpdateService& appUpdateManager, const UpdateInfo& appUpdateInfo)
{
    // Only the address is kept, so the service has to outlive this component.
    _appUpdateManager = &appUpdateManager;
    _appUpdateInfoResult = appUpdateInfo;
    if (UI::BasePopup* popup = GetGameObject().GetComponent<UI::BasePopup>()) {
        popup->SetOn(true);
    }
}

void VersionCheckPopup::UpdateApp()
{
    if (_appUpdateManager == nullptr) {
        return;
    }
    // The guard drops an outcome that arrives after OnDestroy, when this object is gone.
    _appUpdateManager->StartImmediateUpdate(_appUpdateInfoResult, _lifetime.Guard([this](UpdateOutcome outcome) {
        _lastOutcome = outcome;
        // Indexed by the outcome's number, so the order must follow UpdateOutcome and a new
        // outcome needs a name here.
        static constexpr const char* Names[] = { "cancelled", "failed", "installed" };
        spdlog::info("immediate update {}", Names[static_cast<int>(outcome)]);
    }));
}

} // namespace Services
