#include "game/match/BattlePopupOpener.h"

#include "engine/core/GameObject.h"
#include "game/battle/core/BattleManager.h"
#include "game/match/GameResultPopup.h"
#include "game/match/MatchRecord.h"
#include "game/match/opponent/AIManager.h"
#include "game/match/spells/SpellView.h"
#include "game/match/tutorial/TutorialManager.h"
#include "game/save/BattleRepository.h"
#include "game/save/UserDB.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/PopupPool.h"

#include <spdlog/spdlog.h>

namespace Game::Match {

void BattlePopupOpener::OpenMatching()
{
    // The match has just been readied: its own page of records, priced from the AI
    // level it is played at (the player data keeps that within the AI table).
    Battle::BattleManager* manager = Battle::BattleManager::Instance(_world);
    const auto* opponent = manager == nullptr ? nullptr : dynamic_cast<AIManager*>(manager->GetAIManager());
    MatchRecord::Of(_world).Begin(Save::UserDB::Battle().GetAI(), opponent == nullptr ? nullptr : opponent->Bot());
    UI::PopupPool::Instance(_world).GetPopup(UI::PopupType::BattleMatching)->SetOn(true);
}

void BattlePopupOpener::OpenFeverMode()
{
    UI::PopupPool::Instance(_world).GetPopup(UI::PopupType::FeverMode)->SetOn(true);
}

void BattlePopupOpener::OpenResult(bool isWin)
{
    // A match that ends before the last step was read ends its tutorial too: the
    // presses left would call into a battle that is over.
    if (TutorialManager* tutorial = TutorialManager::Instance(_world)) {
        tutorial->Remove();
    }
    auto* result = UI::PopupPool::Instance(_world).GetPopup<GameResultPopup>(UI::PopupType::Result);
    if (result == nullptr) {
        spdlog::error("the result template carries no GameResultPopup");
        return;
    }
    result->Set(isWin);
}

void BattlePopupOpener::StartSpellButton(Engine::GameObject* spellView)
{
    SpellView::StartButton(spellView);
}

} // namespace Game::Match
