#include "game/ui/widgets/CameraBackdrop.h"

#include "engine/render/Camera.h"

namespace UI {

void CameraBackdrop::OnEnable()
{
    Apply();
}

void CameraBackdrop::Start()
{
    // The scene's camera may come after the background is made.
    Apply();
}

void CameraBackdrop::Apply()
{
    if (Engine::Camera* camera = Engine::Camera::Main(GetWorld())) {
        camera->Background = color;
    }
}

} // namespace UI
