/*
 * Works out a sprite's unscaled world size from its set size, its image's aspect or its pixel
 * density.
 */
#include "engine/render/SpriteRenderer.h"

namespace Engine {

Vec2 SpriteRenderer::WorldSize(Vec2 imagePixels) const
{
    if (Size.x > 0.0f && Size.y > 0.0f) {
        return Size;
    }
    if (Size.y > 0.0f && imagePixels.y > 0.0f) {
        // A height of 2 with a 300x100 image gives 6x2.
        return { Size.y * imagePixels.x / imagePixels.y, Size.y };
    }
    if (Size.x > 0.0f && imagePixels.x > 0.0f) {
        return { Size.x, Size.x * imagePixels.y / imagePixels.x };
    }
    const float ppu = PixelsPerUnit > 0.0f ? PixelsPerUnit : 100.0f;
    return imagePixels / ppu;
}

} // namespace Engine
