#pragma once

#include "engine/core/Component.h"
#include "game/battle/harness/BattleHud.h"

namespace Engine {
class Scene;
class World;
} // namespace Engine

namespace App {

inline constexpr int BattleSandboxSceneIndex = 120;

// A lane with both Kings to try the battle by hand with the summon row and the spell
// button against the real opponent: tap a card, or press the player's keys for the
// row's slots and the spell (1 to 7 and space unless remapped). No clock: the match ends when a King falls.
void BuildBattleSandbox(Engine::World& world, Engine::Scene& scene);

class BattleSandbox final : public Engine::Component {
public:
    Game::Battle::BattleHud Hud;

    void Update() override;

private:
    bool _started = false;
};

} // namespace App
