#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "game/battle/units/DamageType.h"

#include <array>
#include <string>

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

// One floating number in the world: the text a player reads and its colours. It rises
// and removes itself after its lifetime.
class FloatingNumber : public Engine::Component {
public:
    static constexpr float RiseHeight = 0.6f;
    static constexpr double Lifetime = 0.7;

    std::string Text;
    NumberColors Colors;
    float Number = 0;
    DamageType Type = DamageType::Normal;

    void Start() override;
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
};

} // namespace Game::Battle
