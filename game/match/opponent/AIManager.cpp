/*
 * Runs the opponent from its dealt heroes to its summons. ReadyGame must come before
 * StartGenerateEnemy, because it sets the AI level and the heroes that the rest uses. From then on
 * a one-second routine adds cards to the row, and a successful roll after a card starts another
 * routine that plays the row until it is empty. Both routines work on the same row and the same
 * draws, so a card can arrive while others are being played.
 */
#include "game/match/opponent/AIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/HeroSpawner.h"
#include "game/battle/session/BattleEvents.h"
#include "game/match/opponent/AICardClock.h"
#include "game/match/opponent/AITraitManager.h"
#include "game/match/random/ListAlgorithms.h"
#include "game/meta/AIRepository.h"
#include "game/meta/AISummonPrRepository.h"
#include "game/meta/BaseRepository.h"
#include "game/meta/BotRepository.h"
#include "game/save/UserDB.h"

namespace Game::Match {

void AIManager::Awake()
{
    _worldDraws.emplace(GetWorld().GetRandom());
    // Keeps draws that were handed over before this ran; a later SetDraws still replaces the
    // world's.
    if (_draws == nullptr) {
        _draws = &*_worldDraws;
    }
}

void AIManager::ReadyGame()
{
    _aiId = Save::UserDB::Battle().GetAI();
    const Meta::AIMeta& row = Meta::AIRepository::Get(_aiId);
    // Levels are drawn before heroes, and the order matters for a fixed sequence of draws. The
    // result is read at five indices, so it must hold at least five levels.
    const std::vector<int> levels
        = ListAlgorithms::GetSelectionBetween(*_draws, row.MinCharacterLevel, row.MaxCharacterLevel, DeckSize);
    const std::vector<int> heroes = ListAlgorithms::GetExclusiveSelection(*_draws, row.Selectables, DeckSize);
    // Level and hero at the same index belong together. Heroes {4, 7, 9} fill the slots as 4, 7,
    // 9, 4, 7; an empty list gives 0 in all five.
    for (std::size_t i = 0; i < DeckSize; ++i) {
        _characterLevels[i] = levels[i];
        // The design check asks five different heroes of every row; a shorter list
        // repeats its heroes rather than leaving a slot empty.
        _decks[i] = heroes.empty() ? 0 : heroes[i % heroes.size()];
    }
    _bot = &Meta::BotRepository::GetRandomAtAILevel(_aiId);
}

void AIManager::SetEnemyParent(Engine::GameObject* enemyParent)
{
    _enemyParent = Engine::Ref<Engine::GameObject>(enemyParent);
}

void AIManager::StartGenerateEnemy(Engine::GameObject* enemyParent)
{
    SetEnemyParent(enemyParent);
    // Both rows must be set before the routine starts, since the clock, the play roll and the card
    // choice read them through these pointers.
    _aiMeta = &Meta::AIRepository::Get(_aiId);
    _pickPr = &Meta::AISummonPrRepository::Get(_aiMeta->Id);
    // The traits are looked up on this same object; without that component the opponent plays on
    // with no traits.
    if (auto* traits = GetGameObject().GetComponent<AITraitManager>()) {
        traits->SetTrait(*_aiMeta);
    }
    _row.Clear();
    StartRoutine(AddDeckRoutine());
}

Engine::Routine AIManager::AddDeckRoutine()
{
    // With a bonus time of 5, cards come at seconds 3, 5, 6, 9, 10 and 12, and two at second 15.
    AICardClock clock(_aiMeta->BonusCardCoolTime);
    // The end is tested before the wait, so a match that ends during the wait still gets one more
    // tick.
    while (!Battle::BattleManager::IsGameOver(GetWorld())) {
        co_await Wait(1.0);
        for (int cards = clock.Tick(); cards > 0; --cards) {
            AddADeck();
        }
    }
}

void AIManager::AddADeck()
{
    if (!_row.AddADeck(*_draws)) {
        return;
    }
    // The last slot is the one that changed, whether the card was appended or raised the grade of
    // the last one.
    const int slot = _row.Count() - 1;
    Battle::BattleEvents::Of(GetWorld()).CardEntered(false, 0, _row.Cards().back(), slot);
    DefineDeckUse();
}

void AIManager::DefineDeckUse()
{
    // The chance is looked up with the new card already counted in the row.
    const float p = _pickPr->GetPr(_row.Count(), _row.GetStar3Count());
    if (_draws->Value() <= p) {
        StartRoutine(UseAllDeck());
    }
}

Engine::Routine AIManager::UseAllDeck()
{
    // Counts overlapping plays: a card that arrives during a pause can start another routine on
    // the same row.
    ++_runningPlays;
    const float minDelay = Meta::BaseRepository::GetMinSummonDelay();
    const float maxDelay = Meta::BaseRepository::GetMaxSummonDelay();
    // Tested again after each pause, because another play may have emptied the row meanwhile and
    // playing from an empty row is fatal.
    while (!_row.Empty()) {
        UseDeck();
        co_await Wait(_draws->Range(minDelay, maxDelay));
    }
    --_runningPlays;
}

void AIManager::UseDeck()
{
    const AICardRow::Play play = _row.UseDeck(
        *_draws, _aiMeta->BestProbability, Meta::BaseRepository::GetAIMergePr(), [this](int index, int star) {
            // Reported before the hero is summoned, with the index the card had before it left the
            // row.
            Battle::BattleEvents::Of(GetWorld()).CardPlayed(false, index, 0, star);
            Generate(star);
        });
    // The merged card stands left of the played one, and the removals to its right leave its index
    // unchanged. A merge needs an index of at least 1, so the subtraction stays in range.
    if (play.Merged) {
        Battle::BattleEvents::Of(GetWorld())
            .CardsMerged(false, play.Index - 1, _row.Cards()[static_cast<std::size_t>(play.Index - 1)]);
    }
}

void AIManager::Generate(int star)
{
    // Plays still running after the end go on emptying the row but summon nothing, and take no
    // hero draw.
    if (Battle::BattleManager::IsGameOver(GetWorld())) {
        return;
    }
    // One index picks both the hero and its level, so the pair from ReadyGame stays together.
    const auto k = static_cast<std::size_t>(_draws->Range(0, DeckSize - 1));
    const int identifier = _idIncreaser++;
    Battle::HeroSpawner::Spawn(GetWorld(), false, identifier, _decks[k], star, _characterLevels[k], _enemyParent.Get());
}

} // namespace Game::Match
