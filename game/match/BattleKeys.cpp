/*
 * Polls the keyboard once per update and turns bound keys into presses of the matching battle
 * buttons. Update() asks Listening() first, and the press methods rely on that: they use the
 * battle manager without a null check of their own.
 */
#include "game/match/BattleKeys.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/deck/DeckSummonListView.h"
#include "game/battle/deck/SummonDeckView.h"
#include "game/battle/harness/BattleHud.h"
#include "game/match/spells/SpellUseButton.h"
#include "game/match/spells/SpellView.h"
#include "game/match/tutorial/TutorialManager.h"
#include "game/ui/access/AccessibilityOptions.h"
#include "game/ui/popups/PopupPool.h"

namespace Game::Match {

void BattleKeys::Update()
{
    if (!Listening()) {
        return;
    }
    const Engine::Input& input = GetWorld().GetInput();
    const UI::KeyBindings& keys = UI::AccessibilityOptions::Of(GetWorld()).Keys();
    // The loop does not stop at the first hit, so two card keys going down in one frame press both
    // cards, lower slot first.
    for (int slot = 0; slot < UI::KeyBindings::CardCount; ++slot) {
        if (input.GetKeyDown(keys.KeyOf(slot))) {
            PressCard(slot);
        }
    }
    if (input.GetKeyDown(keys.KeyOf(UI::KeyBindings::SpellAction))) {
        PressSpell();
    }
}

bool BattleKeys::Listening() const
{
    Engine::World& world = GetWorld();
    if (Battle::BattleManager::Instance(world) == nullptr || Battle::BattleManager::IsGameOver(world)) {
        return false;
    }
    if (TutorialManager::Instance(world) != nullptr) {
        return false;
    }
    // A popup counts as up while the closable stack holds anything.
    return UI::PopupPool::Instance(world).ClosableStack().empty();
}

void BattleKeys::PressCard(int slot) const
{
    Battle::BattleManager* manager = Battle::BattleManager::Instance(GetWorld());
    // The cast gives null when the row is missing or of another type, and DeckAt() may give no
    // card; the key then does nothing.
    auto* row = dynamic_cast<Battle::DeckSummonListView*>(manager->Flow.DeckSummonListView);
    Battle::SummonDeckView* card = row == nullptr ? nullptr : row->DeckAt(slot);
    if (card != nullptr) {
        Battle::BattleHud::Press(card->GetButton());
    }
}

void BattleKeys::PressSpell() const
{
    Battle::BattleManager* manager = Battle::BattleManager::Instance(GetWorld());
    Engine::GameObject* panel = manager->spellView;
    auto* view = panel == nullptr ? nullptr : panel->GetComponent<SpellView>();
    SpellUseButton* spell = view == nullptr ? nullptr : view->Button();
    // The button must be active along with its parents, so the key cannot press a spell that is
    // hidden on screen.
    if (spell != nullptr && spell->GetGameObject().IsActiveInHierarchy()) {
        Battle::BattleHud::Press(spell->GetButton());
    }
}

} // namespace Game::Match
