#include "game/save/PlayerState.h"

#include "engine/core/Fatal.h"
#include "engine/core/World.h"
#include "game/context/GameContext.h"

namespace Save {

PlayerState::PlayerState(Engine::World& world, Services::GameServices& services)
    : _world(world)
    , _services(services)
{
    if (!_services.Clock || !_services.Ranking || !_services.Cloud || !_services.Analytics || !_services.Writer) {
        Engine::Fatal("player data built with an outside service missing");
    }
    _saveRepository = std::make_unique<SaveRepository>(*this, world);
}

PlayerState& PlayerState::Current()
{
    PlayerState* state = Context::GameContext::FindRunning<PlayerState>();
    if (state == nullptr) {
        Engine::Fatal("player data used with no game running");
    }
    return *state;
}

bool PlayerState::HasCurrent()
{
    return Context::GameContext::FindRunning<PlayerState>() != nullptr;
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
