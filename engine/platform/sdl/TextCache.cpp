/*
 * Turns strings into SDL textures and marked-up texts into measured lines, and keeps both for
 * reuse. Get and Layout work alike: build a text key, return what is stored under it, or else make
 * the result and insert it. Layout records its font choice in the lines, and a caller passes that
 * on to Get so that drawing matches measuring.
 */
#include "engine/platform/sdl/TextCache.h"

#include "engine/core/Fatal.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

namespace Engine {

TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts, std::size_t capacity)
    : _renderer(renderer)
    , _fonts(fonts)
    , _textures(capacity)
    , _layouts(capacity)
{
}

TextTexture TextCache::Get(const std::string& text, int pixelSize, SDL_Color colour, bool fallbackFont)
{
    // SDL_ttf fails on text of zero width, which would end in Fatal below, so callers get a null
    // texture and must check for it.
    if (text.empty()) {
        return {};
    }
    // Alpha is not part of the key, so it is fixed before rendering; otherwise the first caller's
    // alpha would stay in the stored texture.
    colour.a = 255;
    // Red "Hi" at size 24 in the fallback font gives "24f|ff0000|Hi". The text comes last, so a
    // '|' inside it cannot be mistaken for a separator.
    std::string key = fmt::format(
        "{}{}|{:02x}{:02x}{:02x}|{}", pixelSize, fallbackFont ? "f" : "", colour.r, colour.g, colour.b, text);
    if (Rendered* found = _textures.Find(key)) {
        return found->info;
    }
    SurfacePtr surface(TTF_RenderUTF8_Blended(_fonts.Get(pixelSize, fallbackFont), text.c_str(), colour));
    if (!surface) {
        Fatal("cannot render text '{}': {}", text, TTF_GetError());
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(_renderer, surface.get()));
    if (!texture) {
        Fatal("cannot make a text texture: {}", SDL_GetError());
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // This takes the raw pointer before the texture moves into the cache, which stays its owner:
    // callers must not destroy it.
    const TextTexture info { texture.get(), surface->w, surface->h };
    _textures.Insert(std::move(key), Rendered { std::move(texture), info });
    return info;
}

const TextLines& TextCache::Layout(
    const std::string& markup, const std::vector<UI::TextRun>& runs, int pixelSize, int wrapWidth)
{
    // The runs are not in the key, so equal markup must come with equal runs.
    std::string key = fmt::format("{}|{}|{}", pixelSize, wrapWidth, markup);
    if (const TextLines* found = _layouts.Find(key)) {
        return *found;
    }
    const bool fallback = _fonts.NeedsFallback(markup);
    TTF_Font* font = _fonts.Get(pixelSize, fallback);
    const MeasureText measure = [font](std::string_view piece) {
        int width = 0;
        const std::string owned(piece);
        TTF_SizeUTF8(font, owned.c_str(), &width, nullptr);
        return width;
    };
    TextLines lines = LayoutText(runs, measure, wrapWidth);
    lines.fallbackFont = fallback;
    return _layouts.Insert(std::move(key), std::move(lines));
}

int TextCache::LineHeight(int pixelSize, bool fallbackFont)
{
    return TTF_FontLineSkip(_fonts.Get(pixelSize, fallbackFont));
}

int TextCache::GlyphHeight(int pixelSize, bool fallbackFont)
{
    return TTF_FontHeight(_fonts.Get(pixelSize, fallbackFont));
}

} // namespace Engine
