/*
 * Scripted walk through the settings popup: the builder hangs one script component on an object
 * named after the scene, and its coroutine then drives the popup pool and the backup view, pausing
 * between steps.
 */
#include "game/app/BackupReview.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/app/LobbyScript.h"
#include "game/screens/settings/SaveBackupView.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/PopupPool.h"

namespace App {

namespace {

class BackupReviewer final : public LobbyScript {
private:
    Engine::Routine Script() override
    {
        co_await Wait(1.0);
        UI::PopupPool& pool = UI::PopupPool::Instance(GetWorld());
        // Comes before SetOn, or it would close the settings popup too.
        pool.CloseAllPopups();
        UI::BasePopup* settings = pool.GetPopup(UI::PopupType::Setting);
        settings->SetOn(true);
        Engine::GameObject* row = settings->GetGameObject().Find("SaveBackups");
        auto* backups = row == nullptr ? nullptr : row->GetComponent<Screens::SaveBackupView>();
        if (backups == nullptr) {
            co_return;
        }
        backups->ShowList();
        co_await Wait(2.0);
        // An empty list has no front, and the first entry may carry no Button, so both are checked
        // before the press.
        if (!backups->Entries().empty()) {
            if (auto* newest = backups->Entries().front().Get()->GetComponent<Engine::UI::Button>()) {
                newest->OnClick.Raise();
            }
        }
    }
};

} // namespace

void BuildBackupReviewScene(Engine::World& world, Engine::Scene& scene)
{
    world.CreateObject(scene.GetName()).AddComponent<BackupReviewer>();
}

} // namespace App
