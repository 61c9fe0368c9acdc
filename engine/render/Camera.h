#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace Engine {

// An orthographic camera looking down at the xy plane from its object's position.
// World y points up, screen y points down; one world unit covers the same number of
// pixels on both axes, so a wider screen sees more of the world sideways.
class Camera : public Component {
public:
    // Half the view height in world units.
    float OrthographicSize = 5.0f;
    Color Background { 0.09f, 0.11f, 0.17f, 1.0f };
    // Among enabled cameras the one with the lowest depth is the main camera; ties go
    // to the one enabled first.
    int Depth = 0;

    void OnEnable() override;
    void OnDisable() override;

    // Pixels per world unit on a screen `screenHeight` pixels high.
    float PixelsPerUnit(float screenHeight) const;
    Vec2 WorldToScreen(Vec2 world, Vec2 screenSize) const;
    Vec2 ScreenToWorld(Vec2 screen, Vec2 screenSize) const;

    // The enabled camera the world is drawn through; null when there is none.
    static Camera* Main(World& world);
};

} // namespace Engine
