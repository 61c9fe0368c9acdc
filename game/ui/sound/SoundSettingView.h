#pragma once

#include "engine/core/Object.h"
#include "game/ui/views/View.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Slider;
class Text;
} // namespace Engine::UI

namespace UI {

// One volume setting of the settings popup ("SFX" or "BGM", 0..10): an on or off
// icon, the number, and a slider that stores and applies the setting.
// Children: "ImageOn", "ImageOff", "TextCurrent", "Slider".
class SoundSettingView : public View {
public:
    static constexpr float MaxSetting = 10.0f;

    bool isSfx = false;

    void Awake() override;

    int GetCurrentVolume() const { return _current; }

private:
    void OnSliderMoved(float value);
    void ShowVolume();

    Engine::Ref<Engine::GameObject> _imageOn;
    Engine::Ref<Engine::GameObject> _imageOff;
    Engine::Ref<Engine::UI::Text> _textCurrent;
    Engine::Ref<Engine::UI::Slider> _slider;
    int _current = 0;
};

} // namespace UI
