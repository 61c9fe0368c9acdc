#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace Engine::UI {

float CanvasScaler::GetMatch(const Screen& screen) const
{
    if (!MatchByAspect) {
        return MatchWidthOrHeight;
    }
    const float width = static_cast<float>(screen.Width);
    const float height = static_cast<float>(screen.Height);
    return width * ReferenceResolution.y < height * ReferenceResolution.x ? 0.0f : 1.0f;
}

float CanvasScaler::GetScaleFactor(const Screen& screen) const
{
    if (Mode == ScaleMode::ConstantPixelSize) {
        return ScaleFactor;
    }
    if (screen.Width <= 0 || screen.Height <= 0 || ReferenceResolution.x <= 0.0f || ReferenceResolution.y <= 0.0f) {
        return 1.0f;
    }
    // Blending on a log scale keeps a screen twice as wide and half as high at the
    // reference's scale for a match of 0.5.
    const float logWidth = std::log2(static_cast<float>(screen.Width) / ReferenceResolution.x);
    const float logHeight = std::log2(static_cast<float>(screen.Height) / ReferenceResolution.y);
    const float match = GetMatch(screen);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

} // namespace Engine::UI
