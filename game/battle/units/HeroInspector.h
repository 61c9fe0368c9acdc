#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
class SpriteRenderer;
class WorldText;
} // namespace Engine

namespace Game::Battle {

class Character;

// On the battle lane: a tap on a hero of either side opens a small panel above it with
// its live figures, buffs and ailments (HeroReadout), kept up to date while it follows
// the hero. A second tap on that hero, a tap elsewhere on the lane or the hero's death
// closes it. Presses on the screen's buttons (the summon row, the camera button) are
// theirs, and a press that travels is the camera's drag, not a tap. It only reads the
// battle.
class HeroInspector : public Engine::Component {
public:
    // How far a press may travel, in screen pixels, and still be a tap.
    static constexpr float TapSlop = 18.0f;
    // How much wider than a hero's body a tap may land and still pick it (world units).
    static constexpr float PickMargin = 0.2f;
    static constexpr float LineHeight = 0.27f;
    // The panel's lowest line sits this far above the hero's feet.
    static constexpr float PanelLift = 2.3f;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    // A tap at a point of the lane (world units).
    void TapAt(Engine::Vec2 world);
    void Inspect(Character& hero);
    void Close();

    // The hero shown, or null when the panel is closed.
    Character* Inspected() const;
    std::vector<std::string> ShownLines() const;

private:
    Character* HeroAt(Engine::Vec2 world) const;
    bool IsStillThere(const Character& hero) const;
    void Redraw(const Character& hero);

    float _attackClipSeconds = 1.0f;
    Engine::Ref<Character> _hero;
    bool _isMine = true;
    int _identifier = 0;
    Engine::GameObject* _panel = nullptr;
    Engine::SpriteRenderer* _back = nullptr;
    std::vector<Engine::WorldText*> _lines;
    bool _pressed = false;
    Engine::Vec2 _pressedAt;
};

} // namespace Game::Battle
