/*
 * Handles the give-up press: unless the game is over, it reports the press, records the give-up
 * and opens the popup that asks what to do next.
 */
#include "game/match/GiveUpButton.h"

#include "engine/ui/Button.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/session/PlayerPresses.h"
#include "game/match/MatchRecord.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/PopupPool.h"
#include "game/ui/widgets/RequiredComponent.h"

namespace Game::Match {

void GiveUpButton::Awake()
{
    UI::RequiredComponent<Engine::UI::Button>(*this, "a button").OnClick.Add([this] { OnButtonClicked(); });
}

void GiveUpButton::OnButtonClicked()
{
    // Over behind the pause popup: the result popup is the way on now.
    if (Battle::BattleManager::IsGameOver(GetWorld())) {
        return;
    }
    Battle::PlayerPresses::Tell(GetWorld(), Battle::PlayerPress { Battle::PressKind::GiveUp });
    // Recorded before the question is asked, so the give-up stands whatever the answer; the
    // popup's keep button does not take it back.
    MatchRecord::Of(GetWorld()).RecordGiveUp();
    UI::PopupPool::Instance(GetWorld()).GetPopup(UI::PopupType::GiveUp)->SetOn(true);
}

} // namespace Game::Match
