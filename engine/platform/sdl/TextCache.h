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
// Strings are rendered white and coloured when drawn (texture colour modulation),
// so one texture serves a string in every colour.
class TextCache {
public:
    TextCache(SDL_Renderer* renderer, FontLibrary& fonts, std::size_t capacity = 512);

    TextTexture Get(const std::string& text, int pixelSize);
    // The lines of a text's runs; `markup` (the text with its tags) names the layout
    // in the cache.
    const TextLines& Layout(const std::string& markup, const std::vector<UI::TextRun>& runs, int pixelSize, int wrapWidth);
    int LineHeight(int pixelSize);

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
