#pragma once

#include "engine/core/Component.h"
#include "game/save/IObserver.h"

namespace Save {

// Grants energy on time while the app runs. One per run, on an object that survives
// scene loads, made once a save is loaded (it starts by settling the offline refill);
// a second copy removes itself.
class EnergyTimeTracker final : public Engine::Component, public IObserver {
public:
    // The tracker of the running game, or null.
    static EnergyTimeTracker* Instance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The app is running again (start-up or resume): grant the offline refill, then
    // restart the wait.
    void OnResume();
    // Restarts the wait (the recharge time changed).
    void RefreshEnergyCharge();
    void UpdateStatus(ObserverType type) override;
    bool IsWaiting() const { return _routineExists; }

private:
    void Track();
    Engine::Routine Charge(double seconds);

    bool _routineExists = false;
    bool _isInstance = false;
};

} // namespace Save
