#include "game/app/ScriptedPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/deck/DeckSummonListView.h"
#include "game/battle/deck/SummonDeckView.h"
#include "game/battle/harness/BattleHud.h"
#include "game/battle/harness/BattleLane.h"
#include "game/battle/units/Character.h"
#include "game/battle/units/CharacterHolder.h"
#include "game/match/RewardsBoxView.h"
#include "game/match/RewardsView.h"
#include "game/match/tutorial/TutorialManager.h"
#include "game/meta/DesignData.h"
#include "game/screens/lobby/LobbyView.h"
#include "game/screens/lobby/MainUIAnimation.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/PopupPool.h"
#include "game/values/GameRule.h"
#include "game/values/Scene.h"

namespace App {

namespace {

void Tap(Engine::GameObject* node)
{
    if (node == nullptr || !node->IsActiveInHierarchy()) {
        return;
    }
    if (auto* button = node->GetComponent<Engine::UI::Button>()) {
        Game::Battle::BattleHud::Press(*button);
    }
}

} // namespace

std::optional<ScriptedPlayer::Policy> ScriptedPlayer::PolicyByName(const std::string& name)
{
    if (name == "sensible") {
        return Policy::Sensible;
    }
    if (name == "random") {
        return Policy::Random;
    }
    if (name == "idle") {
        return Policy::Idle;
    }
    return std::nullopt;
}

void ScriptedPlayer::Start()
{
    StartRoutine(Think());
}

Engine::Routine ScriptedPlayer::Think()
{
    for (;;) {
        co_await Wait(ThinkSeconds);
        if (ReadTutorial()) {
            continue;
        }
        switch (GetWorld().GetScenes().GetActiveSceneIndex()) {
        case Values::Scene::mainScene:
            PressPlay();
            break;
        case Values::Scene::battleScene:
            if (Game::Battle::BattleManager::IsGameOver(GetWorld())) {
                FinishResult();
            } else {
                _resultSteps = 0;
                PlayRow();
            }
            break;
        default:
            break;
        }
    }
}

bool ScriptedPlayer::Chance(double probability)
{
    return Meta::DesignData::Current().GetRandom().Value() < probability;
}

void ScriptedPlayer::PlayRow()
{
    Game::Battle::BattleManager* manager = Game::Battle::BattleManager::Instance(GetWorld());
    auto* row = manager == nullptr ? nullptr
                                   : dynamic_cast<Game::Battle::DeckSummonListView*>(manager->Flow.DeckSummonListView);
    if (row == nullptr || row->StackCount() == 0 || Plays == Policy::Idle) {
        return;
    }
    if (Plays == Policy::Random) {
        if (Chance(0.2)) {
            const int slot = Meta::DesignData::Current().GetRandom().Range(0, row->StackCount() - 1);
            Game::Battle::BattleHud::Press(row->DeckAt(slot)->GetButton());
        }
        return;
    }
    int best = 0;
    for (int slot = 0; slot < row->StackCount(); ++slot) {
        const Game::Battle::SummonDeckView& card = *row->DeckAt(slot);
        if (card.Star() == Values::GameRule::maxStar || card.Star() == card.NeedStar()) {
            Game::Battle::BattleHud::Press(row->DeckAt(slot)->GetButton());
            return;
        }
        if (card.Star() > row->DeckAt(best)->Star()) {
            best = slot;
        }
    }
    bool enemyNear = false;
    Game::Battle::CharacterHolder::Instance(GetWorld()).ForEachEnemiesDo(true, [&](Game::Battle::Character& hero) {
        enemyNear = enemyNear || hero.GetPosition().x < Game::Battle::BattleLane::MyKingX + KingGuardDistance;
    });
    if (row->StackCount() >= 6 || enemyNear) {
        Game::Battle::BattleHud::Press(row->DeckAt(best)->GetButton());
    }
}

void ScriptedPlayer::FinishResult()
{
    UI::PopupPool& pool = UI::PopupPool::Instance(GetWorld());
    UI::BasePopup* result = pool.GetPopup(UI::PopupType::Result);
    if (!result->IsOn()) {
        return;
    }
    Engine::GameObject& root = result->GetGameObject();
    // A few beats for the count-up, then the boxes, then the claim.
    switch (++_resultSteps) {
    case 8:
        Tap(root.Find("WinOrLose/ButtonPassPhase"));
        break;
    case 12: {
        auto* rewards = root.Find("WinOrLose/Rewards")->GetComponent<Game::Match::RewardsView>();
        if (rewards != nullptr && rewards->GetGameObject().IsActiveInHierarchy() && rewards->CanAddMore()
            && !rewards->Boxes().empty()) {
            const int last = static_cast<int>(rewards->Boxes().size()) - 1;
            const int pick = Plays == Policy::Random ? Meta::DesignData::Current().GetRandom().Range(0, last) : 0;
            rewards->Boxes()[static_cast<std::size_t>(pick)]->OnButtonClicked();
        }
        break;
    }
    case 24:
        Tap(root.Find("WinOrLose/Buttons/ButtonClaim"));
        break;
    default:
        break;
    }
}

void ScriptedPlayer::PressPlay()
{
    Screens::LobbyView* lobby = Screens::LobbyView::Find(GetWorld());
    if (lobby == nullptr) {
        return;
    }
    // Announcements and rewards are read and dismissed, one a beat.
    UI::PopupPool& pool = UI::PopupPool::Instance(GetWorld());
    if (!pool.ClosableStack().empty()) {
        pool.Pop(false);
        return;
    }
    if (pool.IsPopupOpened()) {
        return;
    }
    Engine::GameObject* intro = lobby->GetGameObject().Find(Screens::LobbyView::IntroTouchPath);
    if (intro != nullptr && intro->IsActiveInHierarchy()) {
        Tap(intro);
        return;
    }
    // The entry's checks (the tutorial, the daily reward) come when the menu has entered.
    auto* menu = lobby->GetGameObject().GetComponentInChildren<Screens::MainUIAnimation>(true);
    if (menu != nullptr && menu->IsEntering()) {
        return;
    }
    Tap(lobby->GetGameObject().Find(Screens::LobbyView::PlayButtonPath));
}

bool ScriptedPlayer::ReadTutorial()
{
    Game::Match::TutorialManager* tutorial = Game::Match::TutorialManager::Instance(GetWorld());
    if (tutorial == nullptr || !tutorial->GetGameObject().IsActiveInHierarchy()) {
        return false;
    }
    Tap(tutorial->GetGameObject().Find("ButtonGoNext"));
    return true;
}

} // namespace App
