#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

#include <string>

namespace Engine {

// A sprite drawn in the world at its object's position, rotation and scale. The
// sprite is a resource path under the art folder without its extension, such as
// "Sprites/Characters/Knight" (an .svg or .png file). Headless runs draw nothing
// but every value stays readable.
class SpriteRenderer final : public Component {
public:
    std::string Sprite;
    // Multiplies the sprite's colours.
    Color Tint { 1.0f, 1.0f, 1.0f, 1.0f };
    // Added to the tinted colours (rgb only); black leaves the sprite unchanged. The
    // hit flash raises it for a moment.
    Color AddedTint { 0.0f, 0.0f, 0.0f, 1.0f };
    bool FlipX = false;
    bool FlipY = false;
    // Size in world units before the object's scale. With one axis zero the other
    // sets the size and the image's aspect is kept; with both zero the image's own
    // size divided by PixelsPerUnit is used.
    Vec2 Size { 0.0f, 0.0f };
    float PixelsPerUnit = 100.0f;
    // Drawn back to front by layer, then order, then tree order (later on top).
    int SortingLayer = 0;
    int SortingOrder = 0;

    // The world size the sprite covers for an image of `imagePixels`, before scale.
    Vec2 WorldSize(Vec2 imagePixels) const;
};

} // namespace Engine
