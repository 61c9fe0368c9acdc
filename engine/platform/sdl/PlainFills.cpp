/*
 * Draws a plain box by copying the corner of a cached texture of that colour. Fill cuts the area
 * to whole pixels, looks the colour up, makes or enlarges its texture when the box does not fit,
 * then sets the alpha and copies.
 */
#include "engine/platform/sdl/PlainFills.h"

#include "engine/core/Fatal.h"

#include <algorithm>
#include <vector>

namespace Engine {

void PlainFills::Fill(const SDL_FRect& area, SDL_Color colour)
{
    // Has to come before the size is raised to one pixel, or an empty area would draw a dot.
    if (area.w <= 0.0f || area.h <= 0.0f || colour.a == 0) {
        return;
    }
    // Cut to pixels as the renderer cuts a filled rectangle: towards zero, at least one.
    const SDL_Rect box { static_cast<int>(area.x), static_cast<int>(area.y), std::max(static_cast<int>(area.w), 1),
        std::max(static_cast<int>(area.h), 1) };
    // Alpha stays out of the key, so a fading box reuses one texture throughout.
    const std::uint32_t rgb = (std::uint32_t { colour.r } << 16) | (std::uint32_t { colour.g } << 8) | colour.b;
    Swatch* swatch = _textures.Find(rgb);
    // Growth keeps the larger of each side: a 100x20 swatch asked for 50x40 becomes 100x40, so
    // alternating shapes do not rebuild it each time.
    if (!swatch || swatch->width < box.w || swatch->height < box.h) {
        const int width = std::max(box.w, swatch ? swatch->width : 0);
        const int height = std::max(box.h, swatch ? swatch->height : 0);
        TexturePtr texture(
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, width, height));
        if (!texture) {
            Fatal("cannot make a {}x{} fill: {}", width, height, SDL_GetError());
        }
        const std::vector<std::uint32_t> pixels(
            static_cast<std::size_t>(width) * static_cast<std::size_t>(height), rgb);
        SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), width * 4);
        swatch = &_textures.Insert(rgb, Swatch { std::move(texture), width, height });
    }
    SDL_Texture* texture = swatch->texture.get();
    SDL_SetTextureBlendMode(texture, colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // Set on every call, since boxes of other alphas share this texture.
    SDL_SetTextureAlphaMod(texture, colour.a);
    const SDL_Rect corner { 0, 0, box.w, box.h };
    SDL_RenderCopy(_renderer, texture, &corner, &box);
}

} // namespace Engine
