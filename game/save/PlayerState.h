#pragma once

#include "game/save/ConditionChecker.h"
#include "game/save/EnergyTimeTracker.h"
#include "game/save/SaveRepository.h"
#include "game/save/UserDB.h"
#include "game/services/GameServices.h"

#include <memory>

namespace Engine {
class World;
}

namespace Save {

// Everything of player data that lives for a run: the save writer, the repositories of
// the last load and the lobby conditions, over the game's outside services. The game
// owns one and lists it in its context; the singletons' accessors reach it through
// Current().
class PlayerState {
public:
    // `services` are the game's, every one of them filled; they outlive this.
    PlayerState(Engine::World& world, Services::GameServices& services);
    PlayerState(const PlayerState&) = delete;
    PlayerState& operator=(const PlayerState&) = delete;

    // The player state of the running game; fatal when no game runs.
    static PlayerState& Current();
    static bool HasCurrent();

    Engine::World& GetWorld() { return _world; }
    SaveRepository& GetSaveRepository() { return *_saveRepository; }
    ConditionChecker& GetConditionChecker() { return _conditions; }
    // Fatal before the first load.
    UserDB& GetUserDB();
    bool HasUserDB() const { return _userDB != nullptr; }
    // Replaces the repositories with ones over `save`.
    void BuildUserDB(SaveData& save);
    // A practice match plays over repositories of its own (over a scratch copy of the
    // state): until EndPractice the accessors reach those, and analytics hear nothing.
    // The loaded repositories stay as they are, in-memory streaks included.
    void BeginPractice(std::unique_ptr<UserDB> practice);
    void EndPractice();
    bool InPractice() const { return _practice != nullptr; }

    const Services::IClock& GetClock() const { return *_services.Clock; }
    Services::IRankingAPI& GetRanking() { return *_services.Ranking; }
    Services::ICloudSave& GetCloud() { return *_services.Cloud; }
    Services::IAnalytics& GetAnalytics();
    Services::ISaveWriter& GetWriter() { return *_services.Writer; }

    // The run's energy recharge timer, when one is running.
    EnergyTimeTracker* GetEnergyTracker() const { return _energyTracker.Get(); }
    void SetEnergyTracker(EnergyTimeTracker* tracker) { _energyTracker = tracker; }

private:
    Engine::World& _world;
    Services::GameServices& _services;
    ConditionChecker _conditions;
    std::unique_ptr<UserDB> _userDB;
    std::unique_ptr<UserDB> _practice;
    std::unique_ptr<SaveRepository> _saveRepository;
    Engine::Ref<EnergyTimeTracker> _energyTracker;
};

} // namespace Save
