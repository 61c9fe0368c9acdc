/*
 * Chooses once, in Awake, whether the canvas scaler matches the screen's width (0) or height (1).
 */
#include "game/ui/widgets/ResolutionSetter.h"

#include "engine/core/World.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "game/ui/widgets/RequiredComponent.h"

namespace UI {

float ResolutionSetter::MatchFor(int screenWidth, int screenHeight)
{
    // In 64 bits: the products overflow int on large screens.
    const long long width = screenWidth;
    const long long height = screenHeight;
    // Compares the aspect ratios by cross-multiplying, without division: 1080 x 1920 gives 1166400
    // < 3686400, so 0; 1920 x 1080 gives equal products, so 1.
    return width * 1080 < height * 1920 ? 0.0f : 1.0f;
}

void ResolutionSetter::Awake()
{
    auto& scaler = RequiredComponent<Engine::UI::CanvasScaler>(*this, "a CanvasScaler");
    const Engine::UI::Screen screen = GetWorld().GetSystem<Engine::UI::EventSystem>().GetScreen();
    scaler.MatchByAspect = false;
    scaler.MatchWidthOrHeight = MatchFor(screen.Width, screen.Height);
}

} // namespace UI
