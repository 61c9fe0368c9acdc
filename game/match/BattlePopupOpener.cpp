#include "game/match/BattlePopupOpener.h"

#include "game/match/GameResultPopup.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/PopupPool.h"

#include <spdlog/spdlog.h>

namespace Game::Match {

void BattlePopupOpener::OpenMatching()
{
    UI::PopupPool::Instance(_world).GetPopup(UI::PopupType::BattleMatching)->SetOn(true);
}

void BattlePopupOpener::OpenFeverMode()
{
    UI::PopupPool::Instance(_world).GetPopup(UI::PopupType::FeverMode)->SetOn(true);
}

void BattlePopupOpener::OpenResult(bool isWin)
{
    auto* result = UI::PopupPool::Instance(_world).GetPopup<GameResultPopup>(UI::PopupType::Result);
    if (result == nullptr) {
        spdlog::error("the result template carries no GameResultPopup");
        return;
    }
    result->Set(isWin);
}

void BattlePopupOpener::StartSpellButton(Engine::GameObject*)
{
}

} // namespace Game::Match
