/*
 * Picks a bot for the match and then summons one of its heroes at a fixed interval until the game
 * is over. ReadyGame has to run first, since the summoning routine reads the opponent it puts into
 * the match record.
 */
#include "game/app/StandInOpponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/HeroSpawner.h"
#include "game/match/BotPicker.h"
#include "game/match/MatchRecord.h"
#include "game/meta/DesignData.h"
#include "game/save/UserDB.h"

namespace App {

void StandInOpponent::ReadyGame()
{
    Game::Match::MatchRecord::Of(GetWorld())
        .Begin(Game::Match::BotPicker::Pick(Meta::DesignData::Current().GetRandom(), Save::UserDB::Battle().GetAI()));
}

void StandInOpponent::StartGenerateEnemy(Engine::GameObject* enemyParent)
{
    StartRoutine(SummonRoutine(enemyParent));
}

Engine::Routine StandInOpponent::SummonRoutine(Engine::GameObject* enemyParent)
{
    const Game::Match::OpponentProfile& opponent = Game::Match::MatchRecord::Of(GetWorld()).Opponent();
    Engine::Random& random = Meta::DesignData::Current().GetRandom();
    while (!Game::Battle::BattleManager::IsGameOver(GetWorld())) {
        // The wait comes first, so the first hero appears after four seconds. The game can end
        // during it, hence the second check before spawning.
        co_await Wait(SummonSeconds);
        if (Game::Battle::BattleManager::IsGameOver(GetWorld())) {
            break;
        }
        // One slot picks both the hero and its level, which keeps the two paired.
        const auto slot = static_cast<std::size_t>(random.Range(0, Game::Match::OpponentProfile::DeckSize - 1));
        Game::Battle::HeroSpawner::Spawn(
            GetWorld(), false, _idCounter++, opponent.Decks[slot], 1, opponent.CharacterLevels[slot], enemyParent);
    }
}

Game::Battle::IAIManager& StandInOpponentFactory::CreateAIManager(Engine::GameObject& manager)
{
    return manager.GetOrAddComponent<StandInOpponent>();
}

Game::Battle::IAITraitManager& StandInOpponentFactory::CreateAITraitManager(Engine::GameObject& manager)
{
    // On the same manager object this returns the component CreateAIManager made, so both roles
    // share one opponent.
    return manager.GetOrAddComponent<StandInOpponent>();
}

} // namespace App
