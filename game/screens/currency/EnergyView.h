#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/save/IObserver.h"
#include "game/screens/common/SubjectWatch.h"
#include "game/ui/views/View.h"

#include <cstdint>
#include <string>

namespace Engine {
class GameObject;
}

namespace Engine::UI {
class Text;
}

namespace Screens {

// The energy counter, "energy / cap", with the time to the next point ("m:ss") while
// energy is below the cap. The cap moves with the account level and trait 17.
class EnergyView final : public UI::View, public Save::IObserver {
public:
    // "m:ss"; minutes are not padded.
    static std::string CountdownText(std::int64_t seconds);

    void UpdateStatus(Save::ObserverType type) override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Awake() override;
    void OnDestroy() override { _watch.Clear(); }

private:
    void Redraw();
    Engine::Routine Countdown(std::int64_t seconds);

    SubjectWatch _watch { *this };
    Engine::Ref<Engine::UI::Text> _energy;
    Engine::Ref<Engine::GameObject> _charging;
    Engine::Ref<Engine::UI::Text> _chargingText;
    Engine::RoutineHandle _countdown;
};

} // namespace Screens
