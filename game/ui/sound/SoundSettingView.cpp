/*
 * Loads one stored volume, shows it, and writes it back as the slider moves. Awake reads the
 * preference into _current before drawing it, and from then on OnSliderMoved is the path by which
 * a change reaches the preference, the icons and the SoundManager.
 */
#include "game/ui/sound/SoundSettingView.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/sound/SoundManager.h"
#include "game/values/PlayerPrefKey.h"

#include <cmath>
#include <string>

namespace UI {

namespace {

const char* KeyOf(bool isSfx)
{
    return isSfx ? Values::PlayerPrefKey::sfx : Values::PlayerPrefKey::bgm;
}

} // namespace

void SoundSettingView::Awake()
{
    Engine::GameObject& self = GetGameObject();
    _imageOn = &self.FindRequired("ImageOn");
    _imageOff = &self.FindRequired("ImageOff");
    _textCurrent = self.FindRequired("TextCurrent").GetComponent<Engine::UI::Text>();
    _slider = self.FindRequired("Slider").GetComponent<Engine::UI::Slider>();
    // The refs are used unchecked from here on, so a missing component must stop here.
    if (!_textCurrent || !_slider) {
        Engine::Fatal("sound setting '{}' needs a Text on TextCurrent and a Slider on Slider", self.GetName());
    }
    _current = GetWorld().GetPreferences().GetInt(KeyOf(isSfx));
    ShowVolume();
    _slider->MinValue = 0.0f;
    _slider->MaxValue = MaxSetting;
    _slider->SetValueWithoutNotify(static_cast<float>(_current));
    _slider->OnValueChanged.Add([this](float value) { OnSliderMoved(value); });
    View::Awake();
}

void SoundSettingView::ShowVolume()
{
    _imageOn->SetActive(_current > 0);
    _imageOff->SetActive(_current == 0);
    _textCurrent->SetText(std::to_string(_current));
}

void SoundSettingView::OnSliderMoved(float value)
{
    // A slider value of 6.4 gives 6 and 6.5 gives 7; moves that round to the same number store
    // nothing.
    const int volume = static_cast<int>(std::lround(value));
    if (volume == _current) {
        return;
    }
    _current = volume;
    GetWorld().GetPreferences().SetInt(KeyOf(isSfx), volume);
    ShowVolume();
    // SetVolume gets only the channel, not the number, so the preference is stored before this
    // call.
    if (SoundManager* sound = SoundManager::Instance(GetWorld())) {
        sound->SetVolume(isSfx);
    }
}

} // namespace UI
