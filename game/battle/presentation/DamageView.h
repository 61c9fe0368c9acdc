#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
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
    // Letter heights (world units): a plain hit, then the ones a player should notice.
    static constexpr float PlainHeight = 0.4f;
    static constexpr float SkillHeight = 0.52f;
    static constexpr float FeverHeight = 0.56f;

    std::string Text;
    NumberColors Colors;
    float Number = 0;
    DamageType Type = DamageType::Normal;
    bool IsFever = false;
    double ShownAt = 0.0;

private:
    friend class DamageView;
    // Rises from where it is now; at the end it goes back to `view`.
    void Rise(DamageView& view);
    Engine::Routine GoBackAfterLifetime();
    void GoBack();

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
    // A hit in fever mode shows in this colour, larger, whichever side dealt it.
    NumberColors feverColors { { 1.0f, 0.95f, 0.4f, 1.0f }, { 1.0f, 0.45f, 0.05f, 1.0f } };

    // A number takes the first place beside its spot, right and left in turn and a little
    // higher, where it would not cover a number still rising, wherever that one was hit:
    // several attackers striking one King hit spots a little apart. All rise at one
    // speed, so numbers side by side never meet and each stays readable.
    static constexpr int Slots = 5;
    static constexpr float SlotStep = 0.6f; // wider than a three-digit number
    static constexpr float SlotRise = 0.12f;
    // With every place of a row taken, the next row of places is this much higher; with
    // every row taken, the newest shares the top row's last place.
    static constexpr float CrowdRise = 0.45f;
    static constexpr int Rings = 3;

    static DamageView* Instance(Engine::World& world);

    void Awake() override;

    // isMine: the side of the unit that was hit.
    FloatingNumber& Show(DamageType type, float number, Engine::Vec2 position, bool isMine);
    // The place `slot` beside a spot: 0 the spot itself, then right and left of it, each
    // Slots places a row higher than the last.
    static Engine::Vec2 SlotPosition(Engine::Vec2 position, int slot);

    // The colour index of a number: a normal hit shows in the colour of the side that dealt it.
    static std::size_t ColorIndex(DamageType type, bool isMine);
    std::string TextFor(DamageType type, float number) const;

private:
    friend class FloatingNumber;
    // A number that has risen: hidden until shown again.
    void Release(FloatingNumber& number);
    Engine::GameObject& Take();

    // The first place beside `position` that no number still rising there holds.
    int FreeSlot(Engine::Vec2 position, double now);

    std::vector<Engine::Ref<FloatingNumber>> _idle;
    std::vector<Engine::Ref<FloatingNumber>> _rising;
    std::vector<Engine::Vec2> _near; // scratch of FreeSlot
};

} // namespace Game::Battle
