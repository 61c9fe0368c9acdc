/*
 * Holds the player data of a run and decides which repositories callers reach: the practice set
 * while there is one, otherwise the set from the last BuildUserDB. GetAnalytics looks at the same
 * practice pointer, so BeginPractice and EndPractice switch both together. Outside practice,
 * BuildUserDB has to run before GetUserDB.
 */
#include "game/save/PlayerState.h"

#include "engine/core/Fatal.h"
#include "engine/core/World.h"
#include "game/context/GameContext.h"
#include "game/services/IAnalytics.h"

namespace Save {

namespace {

// What a practice match would tell analytics goes nowhere.
class QuietAnalytics final : public Services::IAnalytics {
public:
    void SendEvent(std::string_view, const std::map<std::string, long long>&) override { }
};

} // namespace

PlayerState::PlayerState(Engine::World& world, Services::GameServices& services)
    : _world(world)
    , _services(services)
{
    // Checked once here, because the getters dereference these pointers without a test.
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
    if (_practice) {
        return *_practice;
    }
    if (!_userDB) {
        Engine::Fatal("player data used before a save was loaded");
    }
    return *_userDB;
}

void PlayerState::BuildUserDB(SaveData& save)
{
    // The new set is complete before the old one is destroyed. References taken from the old set
    // are invalid afterwards.
    _userDB = std::make_unique<UserDB>(save.GetBattle(), save.GetBuy(), save.GetCurrency(), save.GetHeroes(),
        save.GetLevel(), save.GetPoints(), save.GetProgress(), save.GetRecord(), *_services.Ranking, *_services.Clock);
}

} // namespace Save

namespace Save {

void PlayerState::BeginPractice(std::unique_ptr<UserDB> practice)
{
    _practice = std::move(practice);
}

void PlayerState::EndPractice()
{
    // Destroys the practice set, so references to it must not be kept past this call.
    _practice.reset();
}

Services::IAnalytics& PlayerState::GetAnalytics()
{
    // Static because a reference to it is returned; it holds no state.
    static QuietAnalytics quiet;
    return _practice ? quiet : *_services.Analytics;
}

} // namespace Save
