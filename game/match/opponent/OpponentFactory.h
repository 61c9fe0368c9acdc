#pragma once

#include "game/battle/core/MatchFlow.h"

namespace Game::Match {

class IMatchDraws;

// Puts the real opponent on the battle manager's object: its summoning and its
// traits and spells. Both draw from the game's generator unless given other draws.
class OpponentFactory final : public Battle::IOpponentFactory {
public:
    OpponentFactory() = default;
    explicit OpponentFactory(IMatchDraws* draws)
        : _draws(draws)
    {
    }

    Battle::IAIManager& CreateAIManager(Engine::GameObject& manager) override;
    Battle::IAITraitManager& CreateAITraitManager(Engine::GameObject& manager) override;

private:
    IMatchDraws* _draws = nullptr;
};

} // namespace Game::Match
