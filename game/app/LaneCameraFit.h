#pragma once

#include "engine/core/Component.h"

namespace App {

// Keeps the whole lane on screen whatever the window's shape: the battle camera shows
// at least `MinHalfHeight` world units above and below its centre and at least
// `MinHalfWidth` to each side (both Kings with room to spare), growing the view on
// narrow or tall windows. The camera's height over the lane scales with the view, so
// the lane keeps its place above the summon row.
class LaneCameraFit final : public Engine::Component {
public:
    float MinHalfHeight = 6.5f;
    float MinHalfWidth = 11.5f;
    // The camera's y at the smallest view; larger views raise it in proportion.
    float CenterY = 2.0f;

    // The half-height that shows both minimums on a screen of `aspect` (width / height).
    static float HalfHeightFor(float aspect, float minHalfHeight, float minHalfWidth);

    void Awake() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    void Fit();
};

} // namespace App
