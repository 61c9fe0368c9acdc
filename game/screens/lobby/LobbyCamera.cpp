/*
 * Refits the orthographic size each frame, so a resized window is followed without any event.
 */
#include "game/screens/lobby/LobbyCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>

namespace Screens {

void LobbyCamera::LateUpdate()
{
    auto* camera = GetComponent<Engine::Camera>();
    const Engine::UI::Screen screen = GetWorld().GetSystem<Engine::UI::EventSystem>().GetScreen();
    if (camera == nullptr || screen.Width <= 0 || screen.Height <= 0) {
        return;
    }
    const float aspect = static_cast<float>(screen.Width) / static_cast<float>(screen.Height);
    // With the default sizes, 16:9 gives 5.4 from both terms, 4:3 needs 9.6 / 1.333 = 7.2, and
    // wider windows stay at 5.4.
    camera->OrthographicSize = std::max(ViewHalfHeight, ViewHalfWidth / aspect);
}

} // namespace Screens
