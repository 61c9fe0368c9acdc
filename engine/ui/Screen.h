#pragma once

#include "engine/core/Vec2.h"

namespace Engine::UI {

// The screen (window) size in pixels, set by the platform; tests set it directly.
struct Screen {
    int Width = 1280;
    int Height = 720;

    constexpr Vec2 Size() const { return { static_cast<float>(Width), static_cast<float>(Height) }; }
    constexpr bool operator==(const Screen&) const = default;
};

} // namespace Engine::UI
