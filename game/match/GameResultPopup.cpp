/*
 * Shows a match's outcome, swaps the background music for a victory or defeat sound and then has
 * the match record take the result.
 */
#include "game/match/GameResultPopup.h"

#include "game/match/ChildPart.h"
#include "game/match/MatchRecord.h"
#include "game/match/WinOrLoseView.h"
#include "game/ui/sound/SoundManager.h"

namespace Game::Match {

void GameResultPopup::Awake()
{
    ClosableByEsc = false;
    _winOrLoseView = &ChildPart<WinOrLoseView>(*this, "WinOrLose");
    Popup::Awake();
}

void GameResultPopup::Set(bool isWin)
{
    MatchRecord& record = MatchRecord::Of(GetWorld());
    // Once the record says the player left or a result exists, nothing is shown, played or
    // recorded.
    if (record.HasLeft() || record.HasResult()) {
        return;
    }
    Show(isWin, record.AIId());
    if (UI::SoundManager* sound = UI::SoundManager::Instance(GetWorld())) {
        sound->StopBg();
        sound->PlayEffect(isWin ? UI::EffectSound::Victory : UI::EffectSound::Defeat);
    }
    // Comes last because it changes the player data that the view has to read in its earlier
    // state.
    record.RecordResult(isWin);
}

void GameResultPopup::Show(bool isWin, int aiId)
{
    SetOn(true);
    _winOrLoseView->Set(isWin, aiId);
}

} // namespace Game::Match
