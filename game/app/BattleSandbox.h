#pragma once

#include "engine/core/Component.h"
#include "game/battle/harness/BattleHud.h"

namespace Engine {
class Scene;
class World;
} // namespace Engine

namespace App {

inline constexpr int BattleSandboxSceneIndex = 120;

// A lane with both Kings to try the battle by hand with the summon row: tap a card,
// or press keys 1 to 7 for the row's slots, while the opponent summons one of its
// heroes every few seconds. No clock: the match ends when a King falls.
void BuildBattleSandbox(Engine::World& world, Engine::Scene& scene);

class BattleSandbox final : public Engine::Component {
public:
    static constexpr double OpponentSummonSeconds = 4.0;
    static constexpr int OpponentLevel = 1;

    Game::Battle::BattleHud Hud;

    void Update() override;

private:
    void SummonForPlayer();
    void SummonForOpponent();

    bool _started = false;
    double _nextOpponentSummon = 0;
    int _opponentIdCounter = 0;
};

} // namespace App
