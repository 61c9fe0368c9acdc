#include "game/battle/harness/BattleGame.h"

#include "engine/anim/AnimComponents.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/DataFolders.h"
#include "engine/core/Fatal.h"
#include "engine/core/TemplateFile.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UIComponents.h"
#include "game/battle/harness/BattleLane.h"
#include "game/meta/AIRepository.h"
#include "game/meta/BattleLevelRepository.h"
#include "game/save/UserDB.h"

namespace Game::Battle {

namespace {

Engine::WorldSettings Settings(std::filesystem::path userDir, std::uint64_t seed)
{
    Engine::WorldSettings settings;
    settings.userDataDir = std::move(userDir);
    settings.dataRoots = Engine::DefaultDataRoots();
    settings.seed = seed;
    return settings;
}

} // namespace

BattleGame::BattleGame(std::filesystem::path userDir, std::uint64_t seed)
    : _world(Settings(std::move(userDir), seed))
{
    _designData.emplace(_world);
    _designData->MakeCurrent();
    Services::GameServices services;
    services.FillLocal(_world.GetSettings().userDataDir);
    _playerState.emplace(_world, std::move(services));
    _playerState->MakeCurrent();
    _playerState->GetSaveRepository().SetGuestData();

    auto& registry = _world.GetSystem<Engine::ComponentRegistry>();
    Engine::UI::RegisterComponents(registry);
    Engine::RegisterPhysicsComponents(registry);
    Engine::RegisterAnimComponents(registry);
    Engine::RegisterRenderComponents(registry);
    Engine::TemplateFile::AddSource(_world);
    BattleLane::PrepareWorld(_world);
}

BattleGame::~BattleGame()
{
    // Objects torn down with the world may still reach player and design data.
    _world.DestroyAllObjects();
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
    Engine::Fatal("design table {}: no row has King {}", Row::Table, kingId);
}

} // namespace

void BattleGame::SetKings(int myKingId, int yourKingId)
{
    Save::LevelRepository& level = Save::UserDB::Level();
    level.AddScore(RowWithKing<Meta::BattleLevelMeta>(myKingId).MinScore - level.GetScore());
    Save::UserDB::Battle().SetAI(RowWithKing<Meta::AIMeta>(yourKingId).Id);
}

} // namespace Game::Battle
