#pragma once

namespace Engine {
class GameObject;
class World;
namespace UI {
class Button;
}
} // namespace Engine

namespace Game::Battle {

class AimButton;
struct BattleLane;
class DeckSummonListView;

// The battle's screen over the lane: a canvas with the player's summon row and the
// camera's aim button, hooked into the lane's battle manager. The sandbox shows it;
// the harness builds it when a script plays with the row.
struct BattleHud {
    static constexpr const char* RowTemplate = "SummonDeckList";
    static constexpr const char* AimTemplate = "AimButton";

    Engine::GameObject* Canvas = nullptr;
    DeckSummonListView* Row = nullptr;
    AimButton* Aim = nullptr;
    // The player's spell button, when the scene has one.
    Engine::UI::Button* SpellButton = nullptr;

    // Under the lane's root, before the manager's first frame. The row plays only
    // when `withRow`: the manager then readies and starts it.
    static BattleHud Build(Engine::World& world, const BattleLane& lane, bool withRow = true);

    // What a tap that ends on `button` does: its click when it is interactable, else
    // its disabled click.
    static void Press(Engine::UI::Button& button);
    // A tap on the card at row index `slot`; false when the row has no card there.
    bool TapSlot(int slot) const;
    // A tap on the spell button; false when there is none.
    bool PressSpell() const;
    // A tap on the camera's aim button.
    void PressAim() const;
};

} // namespace Game::Battle
