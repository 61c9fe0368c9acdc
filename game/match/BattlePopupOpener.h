#pragma once

#include "game/battle/core/MatchFlow.h"

namespace Engine {
class World;
}

namespace Game::Match {

// The battle's popups, opened from the pool of the battle's world.
class BattlePopupOpener final : public Battle::IBattlePopups {
public:
    explicit BattlePopupOpener(Engine::World& world)
        : _world(world)
    {
    }

    void OpenMatching() override;
    void OpenFeverMode() override;
    void OpenResult(bool isWin) override;
    // Starts the spell panel's button, when the player has a spell.
    void StartSpellButton(Engine::GameObject* spellView) override;

private:
    Engine::World& _world;
};

} // namespace Game::Match
