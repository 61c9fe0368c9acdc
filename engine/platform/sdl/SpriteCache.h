#pragma once

#include "engine/platform/sdl/SdlHandles.h"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace Engine {

class Resources;

// How a sprite's pixels are drawn: as they are, desaturated (a grey-scale image), or
// as a white silhouette keeping the alpha (added with a colour for the hit flash).
enum class SpriteVariant : std::uint8_t { Normal, Grey, Silhouette };

struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

// Sprite textures for one renderer. A sprite path "Sprites/Units/Knight" is the file
// "art/Sprites/Units/Knight.svg" (or ".png") among the resources. SVGs are rasterised
// once per size bucket, so a sprite drawn at many nearby sizes is rasterised a few
// times only; PNGs are loaded once and scaled when drawn.
class SpriteCache {
public:
    SpriteCache(SDL_Renderer* renderer, const Resources& resources);

    // The image's own size in pixels (an SVG's declared size). Fatal, naming the
    // path, when the sprite has no file.
    SDL_Point NaturalSize(const std::string& sprite);
    // A texture of `sprite` good for drawing `pixelHeight` pixels high.
    SpriteTexture Get(const std::string& sprite, float pixelHeight, SpriteVariant variant = SpriteVariant::Normal);

    // The smallest bucket height that holds `pixelHeight` (exposed for tests).
    static int BucketHeight(float pixelHeight);
    std::size_t TextureCount() const { return _textures.size(); }

private:
    struct Source {
        std::vector<std::uint8_t> bytes;
        bool svg = false;
        SDL_Point natural{0, 0};
    };
    using Key = std::tuple<std::string, int, SpriteVariant>;

    const Source& Load(const std::string& sprite);
    SurfacePtr Rasterise(const Source& source, int height) const;

    SDL_Renderer* _renderer;
    const Resources& _resources;
    std::map<std::string, Source> _sources;
    std::map<Key, std::pair<TexturePtr, SpriteTexture>> _textures;
};

// Recolours `surface` (32-bit RGBA) in place.
void Desaturate(SDL_Surface& surface);
void MakeSilhouette(SDL_Surface& surface);

} // namespace Engine
