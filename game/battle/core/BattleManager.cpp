/*
 * Drives one battle from its reset to its result. Awake publishes the manager to its world, Start
 * resets the session and readies the match, and StartGame, or the two tutorial steps in its place,
 * sets the opponent and the player's side going. ReadyGame has to come before StartOpponent,
 * because it makes the AI manager that StartOpponent tells to generate enemies. The session's
 * game-over flag closes the match: SpawnCharacter and a second GameOver both return on it.
 */
#include "game/battle/core/BattleManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/battle/core/HeroSpawner.h"
#include "game/battle/lane/OrderManager.h"
#include "game/battle/session/BattleEvents.h"
#include "game/battle/session/BattleSession.h"
#include "game/battle/units/Character.h"
#include "game/battle/units/CharacterHolder.h"
#include "game/battle/units/King.h"
#include "game/battle/units/RegistrySkillLane.h"
#include "game/save/ConditionChecker.h"
#include "game/save/UserDB.h"

namespace Game::Battle {

namespace {

constexpr int KingInvincibleTrait = 14;

// Where a world keeps the manager of its battle scene while that scene lives.
class ManagerSlot final : public Engine::System {
public:
    using Engine::System::System;
    Engine::Ref<BattleManager> Manager;
};

} // namespace

BattleManager* BattleManager::Instance(Engine::World& world)
{
    return world.GetSystem<ManagerSlot>().Manager.Get();
}

bool BattleManager::IsGameOver(Engine::World& world)
{
    return BattleSession::Of(world).IsGameOver;
}

bool BattleManager::IsFeverMode(Engine::World& world)
{
    return BattleSession::Of(world).IsFeverMode;
}

void BattleManager::Awake()
{
    GetWorld().GetSystem<ManagerSlot>().Manager = Engine::Ref<BattleManager>(this);
    BattleSession::Of(GetWorld()).Match = this;
    // Heroes summoned from now on fight with their skills over this world's registry.
    RegistrySkillLane::Install(GetWorld());
}

void BattleManager::Start()
{
    CharacterHolder::Instance(GetWorld()).Clear();
    BattleSession& session = BattleSession::Of(GetWorld());
    // The flags outlive the scene, so a finished match would leave IsGameOver set and
    // SpawnCharacter would refuse every summon of this one.
    session.IsGameOver = false;
    session.IsFeverMode = false;
    OrderManager::Instance(GetWorld()).ResetGame();
    PrevGameStart();
    if (!Flow.IsPractice) {
        Save::UserDB::Currency().AddEnergy(-1, true);
    }
}

void BattleManager::OnDestroy()
{
    // The opponent's components go with this object; the registry must not call them.
    CharacterHolder::Instance(GetWorld()).SetAITraitManager(nullptr);
    // Another manager's Awake may already have put itself in the session; clearing without this
    // check would drop that one.
    if (BattleSession& session = BattleSession::Of(GetWorld()); session.Match == this) {
        session.Match = nullptr;
    }
}

void BattleManager::ReadyGame()
{
    if (Flow.Opponent != nullptr) {
        _aiManager = &Flow.Opponent->CreateAIManager(GetGameObject());
        _aiManager->ReadyGame();
    }
    if (enemyInfo != nullptr) {
        enemyInfo->SetActive(true);
    }
    if (Flow.DeckSummonListView != nullptr) {
        Flow.DeckSummonListView->ReadyGame();
    }
}

void BattleManager::PrevGameStart()
{
    ReadyGame();
    if (Flow.Popups != nullptr) {
        Flow.Popups->OpenMatching();
    }
}

void BattleManager::StartGame()
{
    StartOpponent();
    StartPlayersKing();
}

// Starts the player's half alone; the clock and the enemies wait for TutorialAIStart, so the two
// calls together do the work of StartGame.
void BattleManager::TutorialStartGame()
{
    StartPlayersKing();
}

void BattleManager::TutorialAIStart()
{
    StartOpponent();
}

void BattleManager::TutorialSummon()
{
    if (Flow.DeckSummonListView != nullptr) {
        Flow.DeckSummonListView->TutorialSummon();
    }
}

void BattleManager::StartOpponent()
{
    if (Flow.TimeView != nullptr) {
        Flow.TimeView->Restart();
    }
    // The trait manager has to exist before the king is set up below, as it decides whether he is
    // invincible. With no opponent factory it stays null and the king is set vulnerable.
    if (Flow.Opponent != nullptr) {
        _aiTraitManager = &Flow.Opponent->CreateAITraitManager(GetGameObject());
        CharacterHolder::Instance(GetWorld()).SetAITraitManager(_aiTraitManager);
    }
    if (_aiManager != nullptr) {
        _aiManager->StartGenerateEnemy(enemyParent);
    }
    if (King* king = CharacterHolder::Instance(GetWorld()).YourKing()) {
        king->SetInvincible(_aiTraitManager != nullptr && _aiTraitManager->HaveTrait(KingInvincibleTrait));
    }
}

void BattleManager::StartPlayersKing()
{
    // Any level above 0 in the saved trait makes the player's king invincible; the opponent's king
    // asks the AI's traits instead.
    if (King* king = CharacterHolder::Instance(GetWorld()).MyKing()) {
        king->SetInvincible(Save::UserDB::TraitPoint().GetLevel(KingInvincibleTrait) > 0);
    }
    if (Flow.DeckSummonListView != nullptr) {
        Flow.DeckSummonListView->StartGame();
    }
    if (Flow.Popups != nullptr && Save::UserDB::TraitPoint().GetASpell() != nullptr) {
        Flow.Popups->StartSpellButton(spellView);
    }
}

void BattleManager::SpawnCharacter(int id, int star)
{
    if (IsGameOver(GetWorld())) {
        return;
    }
    const int level = Save::UserDB::Hero().GetLevel(id);
    // Taken after the game-over test, so a refused summon uses up no number: the first hero gets
    // 0, the next 1.
    const int identifier = _idCounter++;
    HeroSpawner::Spawn(GetWorld(), true, identifier, id, star, level, mineParent);
    Save::UserDB::Mission().Do(Meta::MissionType::SummonHero, 1);
    // A three-star summon counts towards both missions, since the general one was already credited
    // above.
    if (star == 3) {
        Save::UserDB::Mission().Do(Meta::MissionType::SummonGrade3Hero, 1);
    }
}

void BattleManager::SetFeverMode()
{
    if (Flow.Popups != nullptr) {
        Flow.Popups->OpenFeverMode();
    }
    BattleSession::Of(GetWorld()).IsFeverMode = true;
}

void BattleManager::GameOver(bool isWin, bool isForceOver)
{
    BattleSession& session = BattleSession::Of(GetWorld());
    if (session.IsGameOver) {
        return;
    }
    // Set before the event goes out, so a listener that calls GameOver again returns at once and
    // no hero can be summoned from inside a handler.
    session.IsGameOver = true;
    BattleEvents::Of(GetWorld()).GameOver(isWin, isForceOver);

    const CharacterHolder& holder = CharacterHolder::Instance(GetWorld());
    // The argument names the side whose enemies are visited. On a player win it is false, so the
    // opponent's enemies, the player's own heroes, celebrate.
    holder.ForEachEnemiesDo(!isWin, [](Character& hero) { hero.Victory(); });
    if (isForceOver) {
        holder.ForEachEnemiesDo(isWin, [](Character& hero) { hero.Die(false); });
    }
    if (King* winner = holder.GetKing(isWin)) {
        winner->Victory();
    }
    // Only a forced end strikes down the losing king and heroes here; otherwise this method leaves
    // the losing side as it stands.
    if (isForceOver) {
        if (King* loser = holder.GetKing(!isWin)) {
            loser->Die(false);
        }
    }
    if (Flow.DeckSummonListView != nullptr) {
        Flow.DeckSummonListView->GameOver();
    }
    if (Flow.TimeView != nullptr) {
        Flow.TimeView->RecordTime();
    }
    if (isWin && !Flow.IsPractice) {
        Save::ConditionChecker::Instance().SetCondition(Save::ConditionType::Win);
    }
    if (Flow.Popups != nullptr) {
        Flow.Popups->OpenResult(isWin);
    }
    // Credited for a loss and for a practice match too, unlike the win condition above.
    Save::UserDB::Mission().Do(Meta::MissionType::FinishBattle, 1);
}

} // namespace Game::Battle
