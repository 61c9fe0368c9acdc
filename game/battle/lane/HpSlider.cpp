/*
 * Shows hit points handed in by its owner as a slider position and a text; it keeps no value of
 * its own.
 */
#include "game/battle/lane/HpSlider.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/meta/NumberText.h"

#include <cmath>

namespace Game::Battle {

void HpSlider::Awake()
{
    Engine::GameObject* slider = GetGameObject().Find("HpBg");
    Engine::GameObject* text = GetGameObject().Find("PlayerInfo/TextHp");
    _slider = slider ? slider->GetComponent<Engine::UI::Slider>() : nullptr;
    _text = text ? text->GetComponent<Engine::UI::Text>() : nullptr;
    // Both parts are required, as the other methods use them without a check.
    if (!_slider || !_text) {
        Engine::Fatal("King bar '{}' needs a slider 'HpBg' and a text 'PlayerInfo/TextHp'", GetGameObject().GetName());
    }
}

void HpSlider::SetValue(float fraction)
{
    _slider->SetValue(fraction);
}

void HpSlider::SetHp(float hp)
{
    // Rounding up keeps a remainder such as 0.2 from reading as 0 while the unit still lives;
    // 1234.2 is formatted as 1235.
    _text->SetText(Meta::FormatThousands(static_cast<long long>(std::ceil(hp))));
}

float HpSlider::GetValue() const
{
    return _slider->GetValue();
}

const std::string& HpSlider::GetText() const
{
    return _text->GetText();
}

} // namespace Game::Battle
