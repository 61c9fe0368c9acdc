#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Testing {

// A UI box in screen pixels, y up from the bottom-left: what layout tests compare
// against the window's size.
inline Engine::UI::Rect ScreenBox(const Engine::UI::RectTransform& rect)
{
    const Engine::UI::Rect box = rect.GetCanvasRect();
    const float scale = rect.GetRootCanvas()->GetScaleFactor();
    return { box.Min * scale, box.Max * scale };
}

} // namespace Testing
