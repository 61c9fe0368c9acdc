#include "game/app/LobbyReview.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/app/LobbyScript.h"
#include "game/match/tutorial/TutorialManager.h"
#include "game/match/tutorial/TutorialStep.h"
#include "game/meta/DailyRewardRepository.h"
#include "game/save/ConditionChecker.h"
#include "game/save/SaveRepository.h"
#include "game/save/UserDB.h"
#include "game/screens/announcements/GetRewardPopup.h"
#include "game/screens/lobby/LobbyTimeline.h"
#include "game/screens/lobby/LobbyView.h"
#include "game/screens/lobby/MainUIAnimation.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/PopupPool.h"
#include "game/ui/popups/ViewMaker.h"

#include <spdlog/spdlog.h>

namespace App {

namespace {

constexpr int MaxChainFrames = 20;

class LobbyReviewer final : public LobbyScript {
private:
    Engine::Routine Script() override
    {
        co_await Wait(0.2);
        if (auto* intro = Lobby().GetComponentInChildren<Screens::LobbyTimeline>()) {
            intro->RestartTimeline();
        }
        // 0: the home screen (and whatever the first entry opens).
        co_await Wait(LobbyReviewSeconds - 0.2);
        // 1: the level-up popup, first of its chain.
        Pool().CloseAllPopups();
        Save::ConditionChecker& conditions = Save::ConditionChecker::Instance();
        conditions.SetCondition(Save::ConditionType::LevelUp);
        conditions.SetCondition(Save::ConditionType::TierUp);
        conditions.SetCondition(Save::ConditionType::NewHero);
        UI::BasePopup* home = Pool().GetPopup(UI::PopupType::Home);
        home->SetOn(false);
        home->SetOn(true);
        // 2: the tier-up popup; 3: the unlock popup; 4: what follows it.
        for (int step = 2; step <= 4; ++step) {
            co_await Wait(LobbyReviewSeconds);
            Pool().Pop(false);
        }
        // 5: the reward popup with a login day's reward; 6 and 7: the tutorial's two
        // lobby steps.
        for (int step = 5; step <= 6; ++step) {
            co_await Wait(LobbyReviewSeconds);
            // An announcement closed opens the next of its chain a frame later, and the
            // new-hero mark would start the chain again at the next showing.
            Save::ConditionChecker::Instance().RemoveCondition(Save::ConditionType::NewHero);
            for (int frame = 0; frame < MaxChainFrames && Pool().IsPopupOpened(); ++frame) {
                Pool().CloseAllPopups();
                co_await Engine::NextFrame();
            }
            if (step == 5) {
                if (auto* reward = Pool().GetPopup<Screens::GetRewardPopup>(UI::PopupType::DailyGetReward)) {
                    reward->Set(Meta::DailyRewardRepository::Get(3));
                }
            }
        }
        if (Game::Match::TutorialManager::Instance(GetWorld()) == nullptr) {
            UI::ViewMaker::Instance(GetWorld()).MakeView(Screens::MainUIAnimation::TutorialView);
        }
        co_await Wait(LobbyReviewSeconds);
        PressTutorial();
        // Then into the first match, and its steps one a period as soon as the start
        // popup has handed over; each is logged with its time.
        co_await Wait(LobbyReviewSeconds);
        PressTutorial();
        for (int step = 3; step < Game::Match::TutorialStepCount; ++step) {
            Game::Match::TutorialManager* tutorial = Game::Match::TutorialManager::Instance(GetWorld());
            while (tutorial != nullptr && !tutorial->GetGameObject().IsActiveInHierarchy()) {
                co_await Engine::NextFrame();
            }
            spdlog::info("lobby review: tutorial step {} at {:.2f} s", step - 1, GetWorld().GetClock().Time());
            co_await Wait(LobbyReviewSeconds);
            PressTutorial();
        }
    }

    void PressTutorial()
    {
        if (Game::Match::TutorialManager* tutorial = Game::Match::TutorialManager::Instance(GetWorld())) {
            tutorial->GetGameObject().FindRequired("ButtonGoNext").GetComponent<Engine::UI::Button>()->OnClick.Raise();
        }
    }

    Engine::GameObject& Lobby() { return Screens::LobbyView::Ensure(GetWorld()).GetGameObject(); }
    UI::PopupPool& Pool() { return UI::PopupPool::Instance(GetWorld()); }
};

} // namespace

void BuildLobbyReviewScene(Engine::World& world, Engine::Scene& scene)
{
    world.CreateObject(scene.GetName()).AddComponent<LobbyReviewer>();
}

} // namespace App
