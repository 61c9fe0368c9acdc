/*
 * Runs one timed script on an object named after the scene: after a second it clears the open
 * popups, switches the hero popup on and asks the detail view found under it for the stat sheet.
 */
#include "game/app/HeroSheetReview.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/app/LobbyScript.h"
#include "game/screens/hero/HeroDetailView.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/PopupPool.h"

namespace App {

namespace {

class HeroSheetReviewer final : public LobbyScript {
private:
    Engine::Routine Script() override
    {
        co_await Wait(1.0);
        UI::PopupPool& pool = UI::PopupPool::Instance(GetWorld());
        pool.CloseAllPopups();
        UI::BasePopup* heroes = pool.GetPopup(UI::PopupType::Hero);
        heroes->SetOn(true);
        // Gives the popup a moment after being switched on before its detail view is looked up; if
        // none is found, the script ends without a sheet.
        co_await Wait(0.1);
        if (Engine::GameObject* detail = heroes->GetGameObject().Find("HeroDetailView")) {
            if (auto* view = detail->GetComponent<Screens::HeroDetailView>()) {
                view->ShowStatSheet();
            }
        }
    }
};

} // namespace

void BuildHeroSheetReviewScene(Engine::World& world, Engine::Scene& scene)
{
    world.CreateObject(scene.GetName()).AddComponent<HeroSheetReviewer>();
}

} // namespace App
