#include "game/save/PlayerState.h"

#include "engine/core/Fatal.h"
#include "engine/core/World.h"

namespace Save {

namespace {
PlayerState* current = nullptr;
}

PlayerState::PlayerState(Engine::World& world, Services::GameServices services)
    : _world(world)
    , _services(std::move(services))
{
    _services.FillLocal(world.GetSettings().userDataDir);
    _saveRepository = std::make_unique<SaveRepository>(*this, world);
}

PlayerState::~PlayerState()
{
    if (current == this) {
        current = nullptr;
    }
}

PlayerState& PlayerState::Current()
{
    if (current == nullptr) {
        Engine::Fatal("player data used with no game running");
    }
    return *current;
}

bool PlayerState::HasCurrent()
{
    return current != nullptr;
}

void PlayerState::MakeCurrent()
{
    current = this;
}

UserDB& PlayerState::GetUserDB()
{
    if (!_userDB) {
        Engine::Fatal("player data used before a save was loaded");
    }
    return *_userDB;
}

void PlayerState::BuildUserDB(SaveData& save)
{
    _userDB = std::make_unique<UserDB>(save.GetBattle(), save.GetBuy(), save.GetCurrency(), save.GetHeroes(),
        save.GetLevel(), save.GetPoints(), save.GetProgress(), save.GetRecord(), *_services.Ranking, *_services.Clock);
}

} // namespace Save
