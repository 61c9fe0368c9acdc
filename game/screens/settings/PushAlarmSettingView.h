#pragma once

#include "engine/core/Object.h"
#include "game/ui/views/View.h"

namespace Engine {
class GameObject;
}

namespace Screens {

// The reminder switch of the settings popup: "SwitchOn" shows while reminders are on
// and turns them off when pressed, "SwitchOff" the other way round. The setting takes
// effect at the next quit.
class PushAlarmSettingView final : public UI::View {
public:
    void ChangeAlarmOnOff(bool isOn);
    bool IsOn() const { return _curIsOn; }

    void Awake() override;

private:
    void UpdateSwitch();

    Engine::Ref<Engine::GameObject> _switchOn;
    Engine::Ref<Engine::GameObject> _switchOff;
    bool _curIsOn = true;
};

} // namespace Screens
