#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/battle/core/MatchFlow.h"
#include "game/match/opponent/AICardRow.h"
#include "game/match/random/WorldDraws.h"

#include <array>
#include <optional>

namespace Meta {
struct AIMeta;
struct AISummonPrMeta;
struct BotMeta;
} // namespace Meta

namespace Game::Match {

class IMatchDraws;

// The opponent's play: at the ready its bot, five heroes and their levels; from the
// start a card row fed by a one-second clock, and after each new card a dice roll
// (growing with the row) whether it now plays its whole row, card after card with
// random pauses. A played card summons one of the five heroes at the card's grade.
class AIManager final : public Engine::Component, public Battle::IAIManager {
public:
    static constexpr int DeckSize = 5;

    void Awake() override;

    void ReadyGame() override;
    void StartGenerateEnemy(Engine::GameObject* enemyParent) override;
    void SetEnemyParent(Engine::GameObject* enemyParent);
    // Draws from `draws` instead of the game's generator; it must outlive the match.
    void SetDraws(IMatchDraws& draws) { _draws = &draws; }

    // One card more, then the play decision; nothing on a full row.
    void AddADeck();
    void DefineDeckUse();
    void UseDeck();
    // Summons a random one of the five heroes at `star`, unless the match is over.
    void Generate(int star);

    const std::array<int, DeckSize>& Decks() const { return _decks; }
    const std::array<int, DeckSize>& CharacterLevels() const { return _characterLevels; }
    const Meta::BotMeta* Bot() const { return _bot; }
    const AICardRow& Row() const { return _row; }
    int RunningPlays() const { return _runningPlays; }

private:
    Engine::Routine AddDeckRoutine();
    Engine::Routine UseAllDeck();

    std::optional<WorldDraws> _worldDraws;
    IMatchDraws* _draws = nullptr;
    int _aiId = 0;
    const Meta::AIMeta* _aiMeta = nullptr;
    const Meta::AISummonPrMeta* _pickPr = nullptr;
    std::array<int, DeckSize> _decks {};
    std::array<int, DeckSize> _characterLevels {};
    const Meta::BotMeta* _bot = nullptr;
    Engine::Ref<Engine::GameObject> _enemyParent;
    AICardRow _row;
    int _idIncreaser = 0;
    int _runningPlays = 0;
};

} // namespace Game::Match
