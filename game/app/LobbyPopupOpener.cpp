/*
 * Listens for loaded scenes and, at each load of the main scene, starts a routine that waits and
 * then switches the chosen popup on.
 */
#include "game/app/LobbyPopupOpener.h"

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/PopupPool.h"
#include "game/values/Scene.h"

namespace App {

void LobbyPopupOpener::Awake()
{
    _sceneToken = GetWorld().GetScenes().SceneLoaded.Add([this](int index) {
        if (index == Values::Scene::mainScene) {
            StartRoutine(OpenSoon());
        }
    });
}

Engine::Routine LobbyPopupOpener::OpenSoon()
{
    co_await Wait(SettleSeconds);
    // The lobby may have been left during the wait, and the popup belongs over no other scene.
    if (GetWorld().GetScenes().GetActiveSceneIndex() != Values::Scene::mainScene) {
        co_return;
    }
    if (UI::BasePopup* popup = UI::PopupPool::Instance(GetWorld()).GetPopup(Opens)) {
        popup->SetOn(true);
    }
}

void LobbyPopupOpener::OnDestroy()
{
    // The handler captures `this`, so it must not outlive the component.
    GetWorld().GetScenes().SceneLoaded.Remove(_sceneToken);
}

} // namespace App
