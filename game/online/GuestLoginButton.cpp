/*
 * Turns one press into a queued start: the action is handed to TimeAPI, which runs it at once when
 * the time is known and otherwise after the next successful check. On the login scene, stored
 * guest data triggers the press from Start.
 */
#include "game/online/GuestLoginButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/online/BackendAPI.h"
#include "game/online/TimeAPI.h"
#include "game/save/PlayerState.h"
#include "game/values/Scene.h"

namespace Services {

void GuestLoginButton::Start()
{
    if (GetWorld().GetScenes().GetActiveSceneIndex() == Values::Scene::loginScene
        && Save::SaveRepository::Instance().HaveGuestData()) {
        OnButtonClicked();
    }
}

void GuestLoginButton::OnButtonClicked()
{
    if (Engine::GameObject* group = GetGameObject().GetParent()) {
        group->SetActive(false);
    }
    Engine::World& world = GetWorld();
    TimeAPI* time = TimeAPI::Instance(world);
    if (time == nullptr) {
        return;
    }
    // A new player is dated by the game's clock, so it waits for the time.
    time->WhenTimeKnown([&world] {
        // The action can run long after the press, so it captures the world and not this button.
        Save::SaveRepository& saves = Save::SaveRepository::Instance();
        if (!saves.HasSave()) {
            saves.SetGuestData();
            if (BackendAPI* backend = BackendAPI::Instance(world)) {
                backend->VersionCheck();
            }
        }
        if (TimeAPI* checked = TimeAPI::Instance(world)) {
            // Does nothing when the time answer has already opened the lobby for an existing
            // guest.
            checked->StartGame();
        }
    });
}

} // namespace Services
