/*
 * Converts between world units and screen pixels, and picks a world's main camera from a registry.
 * Enabling a camera enters it there and disabling takes it out, so Main chooses among enabled
 * cameras only. Both conversions share the scale from PixelsPerUnit.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/CameraRegistry.h"

#include <algorithm>

namespace Engine {

void Camera::OnEnable()
{
    GetWorld().GetSystem<CameraRegistry>().Add(*this);
}

void Camera::OnDisable()
{
    GetWorld().GetSystem<CameraRegistry>().Remove(*this);
}

float Camera::PixelsPerUnit(float screenHeight) const
{
    // A size of 5 on a screen 1080 pixels high gives 1080 / 10 = 108. A size of zero or less gives
    // 0, which ScreenToWorld tests before it divides.
    return OrthographicSize > 0.0f ? screenHeight / (2.0f * OrthographicSize) : 0.0f;
}

Vec2 Camera::WorldToScreen(Vec2 world, Vec2 screenSize) const
{
    const float scale = PixelsPerUnit(screenSize.y);
    const Vec2 offset = world - GetTransform().GetPosition();
    return { screenSize.x * 0.5f + offset.x * scale, screenSize.y * 0.5f - offset.y * scale };
}

Vec2 Camera::ScreenToWorld(Vec2 screen, Vec2 screenSize) const
{
    const float scale = PixelsPerUnit(screenSize.y);
    if (scale == 0.0f) {
        return GetTransform().GetPosition();
    }
    const Vec2 offset { (screen.x - screenSize.x * 0.5f) / scale, (screenSize.y * 0.5f - screen.y) / scale };
    return GetTransform().GetPosition() + offset;
}

Camera* Camera::Main(World& world)
{
    return world.GetSystem<CameraRegistry>().Main();
}

void CameraRegistry::Add(Camera& camera)
{
    if (std::find(_cameras.begin(), _cameras.end(), &camera) == _cameras.end()) {
        _cameras.push_back(&camera);
    }
}

void CameraRegistry::Remove(const Camera& camera)
{
    std::erase(_cameras, &camera);
}

Camera* CameraRegistry::Main() const
{
    Camera* best = nullptr;
    for (Camera* camera : _cameras) {
        // The strict comparison keeps the earlier camera when depths are equal.
        if (!best || camera->Depth < best->Depth) {
            best = camera;
        }
    }
    return best;
}

} // namespace Engine
