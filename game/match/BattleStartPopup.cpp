#include "game/match/BattleStartPopup.h"

#include "game/battle/core/BattleManager.h"
#include "game/match/tutorial/TutorialManager.h"
#include "game/save/UserDB.h"
#include "game/ui/sound/SoundManager.h"

namespace Game::Match {

void BattleStartPopup::WhenEnabled()
{
    NonClosablePopup::WhenEnabled();
    if (UI::SoundManager* sound = UI::SoundManager::Instance(GetWorld())) {
        sound->PlayEffect(UI::EffectSound::BattleStart);
    }
    StopAllRoutines();
    StartRoutine(Presentation());
}

void BattleStartPopup::GameStart()
{
    Battle::BattleManager* manager = Battle::BattleManager::Instance(GetWorld());
    TutorialManager* tutorial = TutorialManager::Instance(GetWorld());
    // A first match without its tutorial view (a tool entered the battle directly)
    // starts as any other rather than waiting for presses that cannot come.
    const bool tutorialStart = tutorial != nullptr && Save::UserDB::IsLoaded() && Save::UserDB::Record().NeedTutorial();
    if (manager != nullptr) {
        if (tutorialStart) {
            manager->TutorialStartGame();
        } else {
            manager->StartGame();
        }
    }
    if (tutorialStart) {
        tutorial->Activate();
    }
    Close();
}

Engine::Routine BattleStartPopup::Presentation()
{
    co_await Wait(PresentationSeconds);
    GameStart();
}

} // namespace Game::Match
