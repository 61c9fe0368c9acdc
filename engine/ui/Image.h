#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace Engine::UI {

enum class FillMethod {
    Horizontal, // from the left edge
    Vertical, // from the bottom edge
    Radial, // clockwise from twelve o'clock
};

// A sprite drawn in its box. Sprite is a resource path ("Sprites/Ranks/1"); an empty
// sprite draws a plain rectangle in the colour.
class Image : public Graphic {
public:
    std::string Sprite;
    FillMethod Fill = FillMethod::Horizontal;
    float FillAmount = 1.0f; // 0..1 of the box drawn by the fill method
    bool PreserveAspect = false;
    float GreyScale = 0.0f; // 0 full colour .. 1 grey
    // A light band swept across the image; ShinePosition is the band's place along
    // the sweep, 0..1. Driven by ShineEffect.
    bool ShineOn = false;
    float ShinePosition = 0.0f;

    void SetFillAmount(float amount);
    void SetGreyScale(float factor);
};

} // namespace Engine::UI
