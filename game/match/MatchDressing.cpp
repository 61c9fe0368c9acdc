/*
 * Fits a battle lane out as a match. Dress makes sure the components are registered before it
 * instantiates any template, adds itself to the lane's root, gives the manager its opponent and
 * popups, and puts the info bar and spell panel on the battle canvas.
 */
#include "game/match/MatchDressing.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/harness/BattleHud.h"
#include "game/battle/harness/BattleLane.h"
#include "game/match/MatchComponents.h"
#include "game/match/spells/SpellStage.h"
#include "game/match/spells/SpellUseButton.h"
#include "game/match/spells/SpellView.h"

namespace Game::Match {

MatchDressing& MatchDressing::Dress(
    Engine::World& world, const Battle::BattleLane& lane, Battle::BattleHud& hud, Options options)
{
    auto& registry = world.GetSystem<Engine::ComponentRegistry>();
    if (registry.Find("SpellView") == nullptr) {
        RegisterMatchComponents(registry);
    }
    MatchDressing& dressing = lane.Root->AddComponent<MatchDressing>();
    dressing._opponent = OpponentFactory(options.OpponentDraws);
    Battle::BattleManager& manager = *lane.Manager;
    // Points at the member, not at the temporary assigned to it above, so the pointer holds as
    // long as this component exists.
    manager.Flow.Opponent = &dressing._opponent;
    // Popups set earlier keep their place; this object fills the gap only to start the spell
    // button.
    if (manager.Flow.Popups == nullptr) {
        manager.Flow.Popups = &dressing;
    }

    world.Instantiate(InfoTemplate, hud.Canvas);
    Engine::GameObject& spellView = world.Instantiate(SpellViewTemplate, hud.Canvas);
    manager.spellView = &spellView;
    if (auto* view = spellView.GetComponent<SpellView>()) {
        view->SetDraws(options.SpellDraws);
        // The battle screen's button is left as it was when the panel has none.
        if (SpellUseButton* button = view->Button()) {
            hud.SpellButton = &button->GetButton();
        }
    }
    if (options.Announce) {
        SpellStage::Of(world).SetPopupParent(hud.Canvas);
    }
    return dressing;
}

void MatchDressing::StartSpellButton(Engine::GameObject* spellView)
{
    SpellView::StartButton(spellView);
}

} // namespace Game::Match
