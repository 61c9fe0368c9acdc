#pragma once

#include "engine/core/Component.h"
#include "game/battle/core/MatchFlow.h"

namespace App {

// The opponent until the AI opponent's play is built: the match is readied with the
// picked bot and its five heroes, and one of them (at its drawn level) is summoned
// every few seconds. It holds no traits and casts no spell.
class StandInOpponent final : public Engine::Component,
                              public Game::Battle::IAIManager,
                              public Game::Battle::IAITraitManager {
public:
    static constexpr double SummonSeconds = 4.0;

    void ReadyGame() override;
    void StartGenerateEnemy(Engine::GameObject* enemyParent) override;
    bool HaveTrait(int) const override { return false; }
    bool CanUseSpell() const override { return false; }
    void UseSpell() override { }

private:
    Engine::Routine SummonRoutine(Engine::GameObject* enemyParent);

    int _idCounter = 0;
};

class StandInOpponentFactory final : public Game::Battle::IOpponentFactory {
public:
    Game::Battle::IAIManager& CreateAIManager(Engine::GameObject& manager) override;
    Game::Battle::IAITraitManager& CreateAITraitManager(Engine::GameObject& manager) override;
};

} // namespace App
