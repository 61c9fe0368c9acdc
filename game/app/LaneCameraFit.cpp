/*
 * Derives the camera's size and height from the screen's shape in Awake and again in each
 * LateUpdate, so a resized window is followed without any event.
 */
#include "game/app/LaneCameraFit.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>

namespace App {

float LaneCameraFit::HalfHeightFor(float aspect, float minHalfHeight, float minHalfWidth)
{
    if (aspect <= 0.0f) {
        return minHalfHeight;
    }
    // With 6.5 and 11.5, a 16:9 screen needs 11.5 / 1.78 = 6.47 for the width, so 6.5 stands; a
    // 4:3 screen needs 11.5 / 1.33 = 8.625, which wins.
    return std::max(minHalfHeight, minHalfWidth / aspect);
}

void LaneCameraFit::Fit()
{
    auto* camera = GetComponent<Engine::Camera>();
    if (camera == nullptr) {
        return;
    }
    const Engine::UI::Screen screen = GetWorld().GetSystem<Engine::UI::EventSystem>().GetScreen();
    if (screen.Width <= 0 || screen.Height <= 0) {
        return;
    }
    const float aspect = static_cast<float>(screen.Width) / static_cast<float>(screen.Height);
    const float halfHeight = HalfHeightFor(aspect, MinHalfHeight, MinHalfWidth);
    camera->OrthographicSize = halfHeight;
    Engine::Transform& transform = GetGameObject().GetTransform();
    // Only y moves: a half-height of 8.625 gives 2.0 * 8.625 / 6.5 = 2.65.
    transform.SetLocalPosition({ transform.GetLocalPosition().x, CenterY * halfHeight / MinHalfHeight });
}

} // namespace App
