/*
 * Plays a fixed timetable over the lobby: the waits add up from the script's start, so opening the
 * set-up falls at 0.2 + 0.8 = 1 s, the match at 4 s and giving up at 20 s. Changing one wait
 * shifts every later step.
 */
#include "game/app/PracticeReview.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/app/LobbyScript.h"
#include "game/match/practice/PracticeHud.h"
#include "game/match/practice/PracticePopup.h"
#include "game/screens/lobby/LobbyTimeline.h"
#include "game/screens/lobby/LobbyView.h"
#include "game/ui/popups/PopupPool.h"

namespace App {

namespace {

class PracticeReviewer final : public LobbyScript {
private:
    Engine::Routine Script() override
    {
        co_await Wait(0.2);
        if (auto* intro
            = Screens::LobbyView::Ensure(GetWorld()).GetGameObject().GetComponentInChildren<Screens::LobbyTimeline>()) {
            intro->RestartTimeline();
        }
        // Lets the restarted intro run on before popups are closed and the set-up opens over the
        // lobby.
        co_await Wait(0.8);
        UI::PopupPool& pool = UI::PopupPool::Instance(GetWorld());
        pool.CloseAllPopups();
        auto* setup = pool.GetPopup<Game::Match::PracticePopup>(UI::PopupType::Practice);
        setup->SetOn(true);
        setup->StepSpeed(1);
        setup->StepAI(1);
        co_await Wait(3.0);
        setup->StartPractice();
        co_await Wait(16.0);
        // The HUD belongs to the practice battle, so without one there is nothing to give up and
        // the script just ends.
        if (auto* hud = Game::Match::PracticeHud::Instance(GetWorld())) {
            hud->GiveUp();
        }
    }
};

} // namespace

void BuildPracticeReviewScene(Engine::World& world, Engine::Scene& scene)
{
    world.CreateObject(scene.GetName()).AddComponent<PracticeReviewer>();
}

} // namespace App
