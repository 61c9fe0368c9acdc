/*
 * Keeps _curIsOn, the stored preference and the visible button in step. Awake loads the flag from
 * the preference and shows the matching button. Later changes go through ChangeAlarmOnOff, which
 * updates all three together.
 */
#include "game/screens/settings/PushAlarmSettingView.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/values/PlayerPrefKey.h"

namespace Screens {

void PushAlarmSettingView::Awake()
{
    auto& self = GetGameObject();
    _switchOn = &self.FindRequired("SwitchOn");
    _switchOff = &self.FindRequired("SwitchOff");
    auto* on = _switchOn->GetComponent<Engine::UI::Button>();
    auto* off = _switchOff->GetComponent<Engine::UI::Button>();
    if (on == nullptr || off == nullptr) {
        Engine::Fatal("reminder switch '{}' needs a Button on SwitchOn and on SwitchOff", self.GetName());
    }
    on->OnClick.Add([this] { ChangeAlarmOnOff(false); });
    off->OnClick.Add([this] { ChangeAlarmOnOff(true); });
    // Any stored value but 0 counts as on, while a change writes only 1 or 0.
    _curIsOn = GetWorld().GetPreferences().GetInt(Values::PlayerPrefKey::push) != 0;
    UpdateSwitch();
    View::Awake();
}

void PushAlarmSettingView::ChangeAlarmOnOff(bool isOn)
{
    _curIsOn = isOn;
    GetWorld().GetPreferences().SetInt(Values::PlayerPrefKey::push, isOn ? 1 : 0);
    UpdateSwitch();
}

void PushAlarmSettingView::UpdateSwitch()
{
    // One of the two is active at a time, so a press can only ask for the opposite state.
    _switchOn->SetActive(_curIsOn);
    _switchOff->SetActive(!_curIsOn);
}

} // namespace Screens
