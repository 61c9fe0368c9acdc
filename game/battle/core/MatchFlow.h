#pragma once

#include "game/battle/units/IAITraitManager.h"

namespace Engine {
class GameObject;
}

namespace Game::Battle {

// The match-flow pieces that the battle's start and end call on. The opponent, the
// summon row, the clock and the popups implement these; one left null is skipped
// (the harness plays without a clock or popups).

class IAIManager {
public:
    virtual ~IAIManager() = default;
    // Chooses the bot, its five heroes and their levels.
    virtual void ReadyGame() = 0;
    virtual void StartGenerateEnemy(Engine::GameObject* enemyParent) = 0;
};

class IDeckSummonListView {
public:
    virtual ~IDeckSummonListView() = default;
    virtual void ReadyGame() = 0;
    virtual void StartGame() = 0;
    virtual void GameOver() = 0;
    virtual void TutorialSummon() = 0;
};

class ITimeView {
public:
    virtual ~ITimeView() = default;
    virtual void Restart() = 0;
    virtual void RecordTime() = 0;
};

class IBattlePopups {
public:
    virtual ~IBattlePopups() = default;
    virtual void OpenMatching() = 0;
    virtual void OpenFeverMode() = 0;
    virtual void OpenResult(bool isWin) = 0;
    // The spell-use button on the spell view, when the player has a spell.
    virtual void StartSpellButton(Engine::GameObject* spellView) = 0;
};

// Makes the opponent's components on the battle manager's object when the match
// readies and starts.
class IOpponentFactory {
public:
    virtual ~IOpponentFactory() = default;
    virtual IAIManager& CreateAIManager(Engine::GameObject& manager) = 0;
    virtual IAITraitManager& CreateAITraitManager(Engine::GameObject& manager) = 0;
};

// Every collaborator as one set; the defaults do nothing.
struct MatchFlow {
    IOpponentFactory* Opponent = nullptr;
    IDeckSummonListView* DeckSummonListView = nullptr;
    ITimeView* TimeView = nullptr;
    IBattlePopups* Popups = nullptr;
    // A practice match costs no energy and leaves the lobby no win to celebrate.
    bool IsPractice = false;
};

} // namespace Game::Battle
