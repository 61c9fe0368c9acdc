#pragma once

#include "game/save/ConditionChecker.h"
#include "game/save/EnergyTimeTracker.h"
#include "game/save/PlayerServices.h"
#include "game/save/SaveRepository.h"
#include "game/save/UserDB.h"

#include <memory>

namespace Engine {
class World;
}

namespace Save {

// Everything of player data that lives for a run: the save writer, the repositories of
// the last load, the lobby conditions and the outside services. The game owns one and
// makes it current; the singletons' accessors reach it through Current().
class PlayerState {
public:
    PlayerState(Engine::World& world, PlayerServices services);
    PlayerState(const PlayerState&) = delete;
    PlayerState& operator=(const PlayerState&) = delete;
    // Stops being current when it was.
    ~PlayerState();

    static PlayerState& Current();
    static bool HasCurrent();
    void MakeCurrent();

    Engine::World& GetWorld() { return _world; }
    SaveRepository& GetSaveRepository() { return *_saveRepository; }
    ConditionChecker& GetConditionChecker() { return _conditions; }
    // Fatal before the first load.
    UserDB& GetUserDB();
    bool HasUserDB() const { return _userDB != nullptr; }
    // Replaces the repositories with ones over `save`.
    void BuildUserDB(SaveData& save);

    const IClock& GetClock() const { return *_services.Clock; }
    IRankingAPI& GetRanking() { return *_services.Ranking; }
    ICloudSave& GetCloud() { return *_services.Cloud; }
    IAnalytics& GetAnalytics() { return *_services.Analytics; }
    ISaveWriter& GetWriter() { return *_services.Writer; }

    // The run's energy recharge timer, when one is running.
    EnergyTimeTracker* GetEnergyTracker() const { return _energyTracker.Get(); }
    void SetEnergyTracker(EnergyTimeTracker* tracker) { _energyTracker = tracker; }

private:
    Engine::World& _world;
    PlayerServices _services;
    ConditionChecker _conditions;
    std::unique_ptr<UserDB> _userDB;
    std::unique_ptr<SaveRepository> _saveRepository;
    Engine::Ref<EnergyTimeTracker> _energyTracker;
};

} // namespace Save
