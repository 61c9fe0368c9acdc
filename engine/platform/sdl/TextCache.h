#pragma once

#include "engine/platform/sdl/FontLibrary.h"
#include "engine/platform/sdl/LruCache.h"
#include "engine/platform/sdl/SdlHandles.h"
#include "engine/platform/sdl/TextLayout.h"

#include <string>

namespace Engine {

struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

// Rendered strings and their line layouts for one renderer, each bounded by an LRU.
// A string is rendered in its colour (opaque; alpha is applied when drawn): a copy
// without colour modulation takes the software renderer's fast blend.
class TextCache {
public:
    TextCache(SDL_Renderer* renderer, FontLibrary& fonts, std::size_t capacity = 1024);

    TextTexture Get(const std::string& text, int pixelSize, SDL_Color colour, bool fallbackFont = false);
    // The lines of a text's runs; `markup` (the text with its tags) names the layout
    // in the cache. The whole text takes the fallback font when the run's font
    // cannot show some of it.
    const TextLines& Layout(
        const std::string& markup, const std::vector<UI::TextRun>& runs, int pixelSize, int wrapWidth);
    int LineHeight(int pixelSize, bool fallbackFont = false);
    // The height of one line's glyphs, ascent to descent (less than LineHeight's gap).
    int GlyphHeight(int pixelSize, bool fallbackFont = false);

    std::size_t TextureCount() const { return _textures.Size(); }

private:
    struct Rendered {
        TexturePtr texture;
        TextTexture info;
    };

    SDL_Renderer* _renderer;
    FontLibrary& _fonts;
    LruCache<std::string, Rendered> _textures;
    LruCache<std::string, TextLines> _layouts;
};

} // namespace Engine
