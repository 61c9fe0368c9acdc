#include "game/match/BattleStartPopup.h"

#include "game/battle/core/BattleManager.h"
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
    // The tutorial's split start joins here once the tutorial exists.
    if (Battle::BattleManager* manager = Battle::BattleManager::Instance(GetWorld())) {
        manager->StartGame();
    }
    Close();
}

Engine::Routine BattleStartPopup::Presentation()
{
    co_await Wait(PresentationSeconds);
    GameStart();
}

} // namespace Game::Match
