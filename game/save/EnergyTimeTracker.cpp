/*
 * A single registered tracker waits out one energy interval at a time and then adds one energy.
 * Start and resume attach it to the currency record, settle the offline refill and restart the
 * wait. After that, Energy notifications lead back to Track, which starts a wait if none is
 * pending and the energy is below the cap.
 */
#include "game/save/EnergyTimeTracker.h"

#include "engine/core/World.h"
#include "game/save/EnergyCalculator.h"
#include "game/save/PlayerState.h"
#include "game/save/UserDB.h"

namespace Save {

EnergyTimeTracker* EnergyTimeTracker::Instance()
{
    return PlayerState::HasCurrent() ? PlayerState::Current().GetEnergyTracker() : nullptr;
}

void EnergyTimeTracker::Awake()
{
    auto& state = PlayerState::Current();
    if (EnergyTimeTracker* first = state.GetEnergyTracker(); first != nullptr && first != this) {
        GetWorld().Destroy(*this);
        return;
    }
    state.SetEnergyTracker(this);
    _isInstance = true;
}

void EnergyTimeTracker::Start()
{
    if (_isInstance) {
        OnResume();
    }
}

void EnergyTimeTracker::OnDestroy()
{
    // A duplicate leaves here, so its removal does not clear the first tracker's registration.
    if (!_isInstance || !PlayerState::HasCurrent()) {
        return;
    }
    auto& state = PlayerState::Current();
    if (state.HasUserDB()) {
        UserDB::Currency().Get().Detach(*this);
    }
    state.SetEnergyTracker(nullptr);
}

void EnergyTimeTracker::OnResume()
{
    // A later load brings a new currency record; attaching again is harmless.
    UserDB::Currency().Get().Attach(*this);
    // The refill is settled before the wait is computed, so the wait starts from the updated
    // energy.
    UserDB::Currency().GetOfflineEnergy();
    RefreshEnergyCharge();
}

void EnergyTimeTracker::RefreshEnergyCharge()
{
    StopAllRoutines();
    _routineExists = false;
    Track();
}

void EnergyTimeTracker::UpdateStatus(ObserverType type)
{
    if (type == ObserverType::Energy) {
        Track();
    }
}

void EnergyTimeTracker::Track()
{
    if (_routineExists || UserDB::Currency().GetEnergy() >= EnergyCalculator::GetMaxEnergy()) {
        return;
    }
    const auto seconds = EnergyCalculator::GetEnergyChargeSeconds(PlayerState::Current().GetClock().GetNow());
    // The flag is set even when no routine starts, so Energy notifications do not retry;
    // RefreshEnergyCharge clears it.
    _routineExists = true;
    // A negative wait (a clock that went back) waits for the next resume or refresh.
    if (seconds >= 0) {
        StartRoutine(Charge(static_cast<double>(seconds)));
    }
}

Engine::Routine EnergyTimeTracker::Charge(double seconds)
{
    co_await Wait(seconds);
    // Cleared before the grant, so an Energy notification raised inside AddEnergy can start the
    // next wait.
    _routineExists = false;
    UserDB::Currency().AddEnergy(1, true);
}

} // namespace Save
