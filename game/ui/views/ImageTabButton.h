#pragma once

#include "engine/core/Color.h"
#include "game/ui/views/TabButton.h"

namespace UI {

// A tab drawn by the colours of its image and of its label (the first text below it).
class ImageTabButton : public TabButton {
public:
    Engine::Color OnColor = Engine::Color::White();
    Engine::Color OffColor { 0.55f, 0.6f, 0.7f, 1.0f };
    Engine::Color LabelOnColor = Engine::Color::White();
    Engine::Color LabelOffColor { 0.75f, 0.78f, 0.85f, 1.0f };

protected:
    void OnOn() override { Paint(OnColor, LabelOnColor); }
    void OnOff() override { Paint(OffColor, LabelOffColor); }

private:
    void Paint(Engine::Color image, Engine::Color label);
};

} // namespace UI
