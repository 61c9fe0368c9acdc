/*
 * Prepares player data and the world for a battle started without the lobby. The constructor
 * installs guest data first, and the setters then write traits, levels and Kings into it, so they
 * belong before the battle scene is loaded.
 */
#include "game/battle/harness/BattleGame.h"

#include "engine/core/Fatal.h"
#include "game/battle/harness/BattleLane.h"
#include "game/meta/AIRepository.h"
#include "game/meta/BattleLevelRepository.h"
#include "game/meta/DesignData.h"
#include "game/save/SaveRepository.h"
#include "game/save/UserDB.h"

namespace Game::Battle {

BattleGame::BattleGame(Engine::World& world)
    : _world(world)
{
    Save::SaveRepository::Instance().SetGuestData();
    BattleLane::PrepareWorld(_world);
}

void BattleGame::SetTraitLevel(int traitId, int level)
{
    Save::UserDB::TraitPoint().Get(traitId).SetLevel(level);
}

void BattleGame::SetHeroLevel(int heroId, int level)
{
    Save::UserDB::Hero().SetLevel(heroId, level);
}

namespace {

// The first row of the table whose King is `kingId`.
template <typename Row> const Row& RowWithKing(int kingId)
{
    for (const Row& row : Meta::CurrentTable<Row>()) {
        if (row.King == kingId) {
            return row;
        }
    }
    // Reached only when no row matches; the function has no value to return here and relies on
    // Fatal not coming back.
    Engine::Fatal("design table {}: no row has King {}", Row::Table, kingId);
}

} // namespace

void BattleGame::SetKings(int myKingId, int yourKingId)
{
    Save::LevelRepository& level = Save::UserDB::Level();
    // AddScore takes a difference: from 120 to a minimum of 300 it adds 180, from 500 it adds
    // -200.
    level.AddScore(RowWithKing<Meta::BattleLevelMeta>(myKingId).MinScore - level.GetScore());
    Save::UserDB::Battle().SetAI(RowWithKing<Meta::AIMeta>(yourKingId).Id);
}

} // namespace Game::Battle
