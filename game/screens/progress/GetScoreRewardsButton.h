#pragma once

#include "engine/core/Object.h"
#include "game/save/IObserver.h"
#include "game/screens/common/SubjectWatch.h"
#include "game/ui/views/ButtonSetter.h"

namespace Engine {
class GameObject;
}

namespace Screens {

// Claims the score reward once the score reaches its goal; its reward icon pulses
// while there is one to take. The grant waits for the press animation, and a second
// press during it restarts the animation, so one press pays once.
class GetScoreRewardsButton final : public UI::ButtonSetter, public Save::IObserver {
public:
    static constexpr double PulseSeconds = 0.5;
    static constexpr double PressSeconds = 0.25;

    bool IsPressable() const;

    void OnButtonClicked() override;
    void UpdateStatus(Save::ObserverType type) override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Awake() override;
    void OnDestroy() override { _watch.Clear(); }

private:
    void Redraw();
    void Claim(int level);

    SubjectWatch _watch { *this };
    Engine::Ref<Engine::GameObject> _rewards;
    Engine::Ref<Engine::GameObject> _haveRewards;
};

} // namespace Screens
