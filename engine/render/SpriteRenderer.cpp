#include "engine/render/SpriteRenderer.h"

namespace Engine {

Vec2 SpriteRenderer::WorldSize(Vec2 imagePixels) const
{
    const float ppu = PixelsPerUnit > 0.0f ? PixelsPerUnit : 100.0f;
    return {Size.x > 0.0f ? Size.x : imagePixels.x / ppu, Size.y > 0.0f ? Size.y : imagePixels.y / ppu};
}

} // namespace Engine
