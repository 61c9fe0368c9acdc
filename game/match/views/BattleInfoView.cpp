/*
 * Fills a side's hero slots once, polling from Update until the data is there. The player's heroes
 * come from the saved deck and hero levels, the opponent's from the AIManager. After the slots are
 * filled _shown stops further work, so later deck changes are not picked up.
 */
#include "game/match/views/BattleInfoView.h"

#include "engine/core/GameObject.h"
#include "game/battle/core/BattleManager.h"
#include "game/match/opponent/AIManager.h"
#include "game/match/views/BattleInfoDeckView.h"
#include "game/save/UserDB.h"

#include <vector>

namespace Game::Match {

void BattleInfoView::Update()
{
    // Shown once the match is readied, which happens on the manager's first frame.
    if (_shown) {
        return;
    }
    std::vector<std::pair<int, int>> heroes;
    if (isMine) {
        for (const int id : Save::UserDB::Battle().GetDeck()) {
            heroes.emplace_back(id, Save::UserDB::Hero().GetLevel(id));
        }
    } else {
        Battle::BattleManager* manager = Battle::BattleManager::Instance(GetWorld());
        const auto* ai = manager != nullptr ? dynamic_cast<const AIManager*>(manager->GetAIManager()) : nullptr;
        // A missing bot means the opponent is not readied yet; returning with _shown still false
        // makes the next Update try again.
        if (ai == nullptr || ai->Bot() == nullptr) {
            return;
        }
        for (std::size_t i = 0; i < AIManager::DeckSize; ++i) {
            heroes.emplace_back(ai->Decks()[i], ai->CharacterLevels()[i]);
        }
    }
    const std::vector<BattleInfoDeckView*> slots = GetGameObject().GetComponentsInChildren<BattleInfoDeckView>(true);
    // Slots and heroes are paired by index and the shorter list ends the loop: three slots with
    // five heroes show the first three.
    for (std::size_t i = 0; i < slots.size() && i < heroes.size(); ++i) {
        slots[i]->Set(heroes[i].first, heroes[i].second);
    }
    _shown = true;
}

} // namespace Game::Match
