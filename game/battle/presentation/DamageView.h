#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "game/battle/session/DamageType.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class World;
} // namespace Engine

namespace Game::Battle {

// A two-colour gradient of a floating number, top to bottom.
struct NumberColors {
    Engine::Color Top;
    Engine::Color Bottom;
};

class DamageView;

// One floating number in the world: the text a player reads and its colours. It rises
// from where it is shown and, after its lifetime, goes back to its view to be shown
// again (or is removed, when it has no view).
class FloatingNumber : public Engine::Component {
public:
    static constexpr float RiseHeight = 0.6f;
    static constexpr double Lifetime = 0.7;

    std::string Text;
    NumberColors Colors;
    float Number = 0;
    DamageType Type = DamageType::Normal;

private:
    friend class DamageView;
    // Rises from where it is now; at the end it goes back to `view`.
    void Rise(DamageView& view);

    Engine::Ref<DamageView> _view;
};

// Floating damage, heal and miss numbers of the battle. One instance per world.
class DamageView : public Engine::Component {
public:
    static constexpr std::size_t ColorCount = 6; // Mine .. Skill

    std::string numberPrefab = "Prefabs/UIs/DamageNumber";
    std::array<NumberColors, ColorCount> textColors {
        NumberColors { { 1.0f, 0.95f, 0.55f, 1.0f }, { 1.0f, 0.6f, 0.1f, 1.0f } }, // Mine: the player's hits
        NumberColors { { 1.0f, 0.55f, 0.55f, 1.0f }, { 0.8f, 0.1f, 0.1f, 1.0f } }, // Yours: the opponent's hits
        NumberColors { { 0.7f, 1.0f, 0.5f, 1.0f }, { 0.3f, 0.7f, 0.1f, 1.0f } }, // Dot
        NumberColors { { 0.9f, 0.9f, 0.9f, 1.0f }, { 0.6f, 0.6f, 0.6f, 1.0f } }, // Miss
        NumberColors { { 0.6f, 1.0f, 0.7f, 1.0f }, { 0.1f, 0.8f, 0.3f, 1.0f } }, // Heal
        NumberColors { { 0.7f, 0.85f, 1.0f, 1.0f }, { 0.2f, 0.4f, 1.0f, 1.0f } }, // Skill
    };
    std::string plus = "+";

    static DamageView* Instance(Engine::World& world);

    void Awake() override;

    // isMine: the side of the unit that was hit.
    FloatingNumber& Show(DamageType type, float number, Engine::Vec2 position, bool isMine);

    // The colour index of a number: a normal hit shows in the colour of the side that dealt it.
    static std::size_t ColorIndex(DamageType type, bool isMine);
    std::string TextFor(DamageType type, float number) const;

private:
    friend class FloatingNumber;
    // A number that has risen: hidden until shown again.
    void Release(FloatingNumber& number);
    Engine::GameObject& Take();

    std::vector<Engine::Ref<FloatingNumber>> _idle;
};

} // namespace Game::Battle
