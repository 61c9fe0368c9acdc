#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Engine::UI {
class Slider;
class Text;
} // namespace Engine::UI

namespace Game::Battle {

// A King's large on-screen bar: the slider "HpBg" and the text "PlayerInfo/TextHp"
// under this node.
class HpSlider : public Engine::Component {
public:
    void Awake() override;

    void SetValue(float fraction);
    // Whole hit points, rounded up, with thousands separators.
    void SetHp(float hp);

    float GetValue() const;
    const std::string& GetText() const;

private:
    Engine::UI::Slider* _slider = nullptr;
    Engine::UI::Text* _text = nullptr;
};

} // namespace Game::Battle
