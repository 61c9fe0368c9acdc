#pragma once

#include "engine/core/Component.h"
#include "game/save/IObserver.h"

namespace Save {

class CurrencyData;

// Refreshes the gemstone shop for free each time its cool-down runs out while the app
// runs; the time the app was closed or paused is settled on resume. One per run, on an
// object that survives scene loads; a second copy removes itself.
class ShopTimeTracker final : public Engine::Component, public IObserver {
public:
    // The tracker of the running game, or null.
    static ShopTimeTracker* Instance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The app is running again (start-up or resume): refresh when the cool-down ran
    // out meanwhile, then restart the wait.
    void OnResume();
    void UpdateStatus(ObserverType type) override;
    bool IsWaiting() const { return _routineExists; }

private:
    // Follows the currency record of the last load; a reload replaces the record.
    void Subscribe();
    void Restart();
    void Track();
    Engine::Routine RefreshOnTime();

    CurrencyData* _currency = nullptr;
    Engine::RoutineHandle _routine;
    bool _routineExists = false;
    bool _isInstance = false;
};

} // namespace Save
