#include "game/app/BackupReview.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/save/PlayerState.h"
#include "game/screens/settings/SaveBackupView.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/PopupPool.h"
#include "game/values/Scene.h"

namespace App {

namespace {

class BackupReviewer final : public Engine::Component {
public:
    void Start() override
    {
        Save::PlayerState& player = Save::PlayerState::Current();
        if (!player.HasUserDB()) {
            player.GetSaveRepository().SetGuestData();
        }
        GetWorld().DontDestroyOnLoad(GetGameObject());
        GetWorld().GetScenes().LoadScene(Values::Scene::mainScene);
        StartRoutine(Script());
    }

private:
    Engine::Routine Script()
    {
        co_await Wait(1.0);
        UI::PopupPool& pool = UI::PopupPool::Instance(GetWorld());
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
