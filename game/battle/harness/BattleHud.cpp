/*
 * Puts the battle's on-screen controls under a lane's root and lets a script tap them. Build needs
 * a lane whose root is set, and its manager too when the row is to play. TapSlot, PressSpell and
 * PressAim each find their button and hand it to Press, so a scripted tap raises the same events
 * whichever control it lands on. Build leaves SpellButton null, and until it is set PressSpell
 * returns false and raises nothing.
 */
#include "game/battle/harness/BattleHud.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/deck/DeckSummonListView.h"
#include "game/battle/deck/SummonDeckView.h"
#include "game/battle/harness/BattleLane.h"
#include "game/battle/units/AimButton.h"

namespace Game::Battle {

BattleHud BattleHud::Build(Engine::World& world, const BattleLane& lane, bool withRow)
{
    BattleHud hud;
    hud.Canvas = &lane.Root->CreateChild("BattleCanvas");
    hud.Canvas->AddComponent<Engine::UI::RectTransform>().StretchToParent();
    hud.Canvas->AddComponent<Engine::UI::Canvas>();
    hud.Canvas->AddComponent<Engine::UI::CanvasScaler>();
    Engine::GameObject& rowParent = world.Instantiate(RowTemplate, hud.Canvas);
    hud.Row = rowParent.FindRequired("List").GetComponent<DeckSummonListView>();
    if (hud.Row == nullptr) {
        Engine::Fatal("template \"{}\" carries no DeckSummonListView", RowTemplate);
    }
    // The row is created either way, so TapSlot has one to ask; this assignment alone hands it to
    // the manager.
    if (withRow) {
        lane.Manager->Flow.DeckSummonListView = hud.Row;
    }
    hud.Aim = world.Instantiate(AimTemplate, hud.Canvas).GetComponent<AimButton>();
    if (hud.Aim == nullptr) {
        Engine::Fatal("template \"{}\" carries no AimButton", AimTemplate);
    }
    return hud;
}

void BattleHud::Press(Engine::UI::Button& button)
{
    if (button.IsInteractable()) {
        button.OnClick.Raise();
    } else {
        button.OnDisabledClick.Raise();
    }
}

bool BattleHud::PressSpell() const
{
    if (SpellButton == nullptr) {
        return false;
    }
    Press(*SpellButton);
    return true;
}

void BattleHud::PressAim() const
{
    Press(Aim->GetButton());
}

bool BattleHud::TapSlot(int slot) const
{
    SummonDeckView* card = Row->DeckAt(slot);
    // An empty slot is an ordinary answer here, not a fatal one, so the caller decides what a
    // missed tap means.
    if (card == nullptr) {
        return false;
    }
    Press(card->GetButton());
    return true;
}

} // namespace Game::Battle
