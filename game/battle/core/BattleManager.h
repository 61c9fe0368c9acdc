#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/battle/core/MatchFlow.h"
#include "game/battle/session/IMatchEnd.h"

namespace Engine {
class GameObject;
class World;
} // namespace Engine

namespace Game::Battle {

// The match session of one battle scene: the start sequence, the player's summons,
// fever and the end of the match. The run-wide flags live in the game's BattleSession
// and are reset when the manager starts.
class BattleManager final : public Engine::Component, public IMatchEnd {
public:
    // The scene's manager, or null outside a battle.
    static BattleManager* Instance(Engine::World& world);
    static bool IsGameOver(Engine::World& world);
    static bool IsFeverMode(Engine::World& world);

    // Set by the scene before the first frame.
    Engine::GameObject* mineParent = nullptr;
    Engine::GameObject* enemyParent = nullptr;
    Engine::GameObject* enemyInfo = nullptr;
    Engine::GameObject* spellView = nullptr;
    // Every collaborator left null does nothing.
    MatchFlow Flow;

    void Awake() override;
    // Battle start: registry, flags and stacks reset, the match readied, one energy spent
    // (none in practice).
    void Start() override;
    void OnDestroy() override;

    void ReadyGame();
    void PrevGameStart();
    void StartGame();
    void TutorialStartGame();
    void TutorialAIStart();
    void TutorialSummon();

    // Nothing after game-over; otherwise a player hero of `id` at the player's level.
    void SpawnCharacter(int id, int star);
    void SetFeverMode();
    // Once per match; `isWin` is the player's, `isForceOver` a clock end.
    void GameOver(bool isWin, bool isForceOver) override;

    int GetIdCounter() const { return _idCounter; }
    IAIManager* GetAIManager() const { return _aiManager; }

private:
    void StartPlayersKing();
    void StartOpponent();

    int _idCounter = 0;
    IAIManager* _aiManager = nullptr;
    IAITraitManager* _aiTraitManager = nullptr;
};

} // namespace Game::Battle
