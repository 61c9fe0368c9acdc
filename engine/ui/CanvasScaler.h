#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/ui/Screen.h"

namespace Engine::UI {

enum class ScaleMode {
    ConstantPixelSize, // one canvas unit is one screen pixel times ScaleFactor
    ScaleWithScreenSize,
};

// Sets how many screen pixels a canvas unit covers on its root canvas.
//
// With ScaleWithScreenSize the factor blends the width ratio and the height ratio
// (screen over reference) on a log scale by the match value: 0 follows the width, 1
// the height. With MatchByAspect the match is chosen from the screen: the width
// (0) when screen width x reference height < screen height x reference width (a screen
// narrower than the reference), otherwise the height (1), so the whole reference area
// always fits on the screen.
class CanvasScaler : public Component {
public:
    ScaleMode Mode = ScaleMode::ScaleWithScreenSize;
    Vec2 ReferenceResolution { 1920.0f, 1080.0f };
    bool MatchByAspect = true;
    float MatchWidthOrHeight = 0.0f; // used when MatchByAspect is false
    float ScaleFactor = 1.0f; // used with ConstantPixelSize

    // The match value in use for a screen (MatchByAspect applied).
    float GetMatch(const Screen& screen) const;
    float GetScaleFactor(const Screen& screen) const;
};

} // namespace Engine::UI
