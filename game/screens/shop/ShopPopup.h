#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/save/IObserver.h"
#include "game/screens/common/SubjectWatch.h"
#include "game/ui/popups/PopupPossiblyHaveOpener.h"

#include <cstdint>
#include <string>

namespace UI {
class TabButtonManager;
}

namespace Screens {

// The shop: the gemstone offers and the product catalogue on two tabs (the option
// picks the tab), with the time to the next free refresh of the offers.
class ShopPopup final : public UI::PopupPossiblyHaveOpener, public Save::IObserver {
public:
    static constexpr int GemstoneTab = 0;
    static constexpr int ProductTab = 1;

    // "m:ss"; minutes are not padded.
    static std::string RefreshText(std::int64_t seconds);

    void SetOptions(int option) override;
    void UpdateStatus(Save::ObserverType type) override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Awake() override;
    void OnDestroy() override { _watch.Clear(); }

private:
    void StartCountdown();
    Engine::Routine Countdown(std::int64_t seconds);

    SubjectWatch _watch { *this };
    Engine::Ref<UI::TabButtonManager> _tabs;
    Engine::RoutineHandle _countdown;
};

} // namespace Screens
