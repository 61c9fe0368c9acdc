#pragma once

#include "engine/platform/sdl/LruCache.h"
#include "engine/platform/sdl/SdlHandles.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <future>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Engine {

class Resources;

// How a sprite's pixels are drawn: as they are, desaturated (a grey-scale image), as a
// white silhouette keeping the alpha (added with a colour for the hit flash), mirrored
// left to right (a unit facing left, copied without turning), or both of the last two.
enum class SpriteVariant : std::uint8_t { Normal, Grey, Silhouette, Mirrored, MirroredSilhouette };

// A tone baked into a sprite's texture: a grey added to every colour channel (a hit
// flash, as an added silhouette would add it) and an alpha multiplied in (a fade). The
// software renderer copies a texture without modulation at a fraction of the cost of a
// modulated copy, and the flash then needs no second copy.
struct SpriteTone {
    std::uint8_t Added = 0;
    std::uint8_t Alpha = 255;
    bool operator==(const SpriteTone&) const = default;

    // Levels apart by 4 in 255, so fades and flashes make a bounded set of textures.
    static SpriteTone Of(float added, float alpha);
};

struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    // No pixel lets anything through: drawn at full alpha it needs no blending (a sky).
    bool opaque = false;
};

// One texture of a sprite: its size in pixels (width 0: the sprite's own aspect at
// that height) and variant.
struct SpriteKey {
    std::string Sprite;
    int Width = 0;
    int Height = 0;
    SpriteVariant Variant = SpriteVariant::Normal;
};

// Sprite textures for one renderer. A sprite path "Sprites/Units/Knight" is the file
// "art/Sprites/Units/Knight.svg" (or ".png") among the resources. An SVG drawn with
// its own aspect is rasterised once at exactly the drawn size, so its copy needs no
// scaling (the software renderer's fast path); drawn stretched, it is rasterised once
// per size bucket and scaled when drawn. PNGs are loaded once and scaled when drawn.
// At most `capacity` textures are kept, and a quarter as many toned ones, the least
// recently used going first, so animated sizes and fades cannot fill memory.
class SpriteCache {
public:
    // The first textures made are remembered, up to this many.
    static constexpr std::size_t FirstMadeKept = 512;

    SpriteCache(SDL_Renderer* renderer, const Resources& resources, std::size_t capacity = 2048);
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;
    // Waits for the preparing threads, which stop at their next sprite.
    ~SpriteCache();

    // Rasterises the textures of `keys` on threads of their own, so the draws that ask
    // for them later only upload them; rasterising an SVG is most of a texture's cost.
    // A key whose sprite has no file any more is skipped. Call it once, before any Get.
    void Prepare(const std::vector<SpriteKey>& keys);
    // Frees what was prepared and never asked for (after the rasterisations under way).
    void DropPrepared();
    // The textures made so far, in the order made, up to FirstMadeKept.
    const std::vector<SpriteKey>& FirstMade() const { return _firstMade; }

    // The image's own size in pixels (an SVG's declared size). Fatal, naming the
    // path, when the sprite has no file.
    SDL_Point NaturalSize(const std::string& sprite);
    // A texture of `sprite` good for drawing at `pixels` (width, height).
    SpriteTexture Get(const std::string& sprite, SDL_FPoint pixels, SpriteVariant variant = SpriteVariant::Normal,
        SpriteTone tone = {});

    // The pixels of `sprite` drawn at `pixels` unscaled (32-bit ARGB), for a copy made
    // by hand; null when the sprite is not drawn at a size of its own (a PNG, or an SVG
    // drawn stretched). Valid until the next call.
    const SDL_Surface* Pixels(
        const std::string& sprite, SDL_FPoint pixels, SpriteVariant variant, SpriteTone tone = {});

    // The smallest bucket height that holds `pixelHeight` (exposed for tests).
    static int BucketHeight(float pixelHeight);
    std::size_t TextureCount() const { return _textures.Size(); }

private:
    struct Source {
        std::vector<std::uint8_t> bytes;
        bool svg = false;
        SDL_Point natural { 0, 0 };
    };
    struct Made {
        TexturePtr texture;
        SpriteTexture info;
    };

    // A texture is made of one source at one size in one variant. Sources never move
    // (their map keeps its nodes), so the source's address names it.
    struct TextureKey {
        const Source* source;
        int width;
        int height;
        SpriteVariant variant;
        SpriteTone tone;
        bool operator==(const TextureKey&) const = default;
    };
    struct TextureKeyHash {
        std::size_t operator()(const TextureKey& key) const;
    };

    const Source& Load(const std::string& sprite);
    // The size a sprite is rasterised at to be drawn at `pixels`: a width of 0 keeps the
    // image's aspect at the height.
    static SDL_Point SizeFor(const Source& source, SDL_FPoint pixels);
    static bool IsSilhouette(SpriteVariant variant);
    // One preparation: whichever thread takes it first (a preparing one, or the draw
    // that needs it) rasterises it.
    struct Job {
        Job(const Source& source, int width, int height)
            : source(source)
            , width(width)
            , height(height)
        {
        }
        const Source& source;
        int width;
        int height;
        std::atomic<bool> taken { false };
        std::promise<SurfacePtr> surface;
    };

    // `width` 0 keeps the image's aspect at `height`.
    SurfacePtr Rasterise(const Source& source, int width, int height) const;
    // A plain rasterisation of a size of one's own (from one prepared, kept, or made
    // now); null when the source cannot be rasterised.
    SurfacePtr Raster(const TextureKey& plain);
    // The key's surface: its size's plain rasterisation, made its variant.
    SurfacePtr Make(const std::string& sprite, const TextureKey& key);
    void RunJobs();

    SDL_Renderer* _renderer;
    const Resources& _resources;
    // Looked up for every sprite drawn: hashed, not ordered.
    std::unordered_map<std::string, Source> _sources;
    // Toned ones are kept apart: a fade passes through many tones once each, and must
    // not push out the textures every frame draws.
    LruCache<TextureKey, Made, TextureKeyHash> _textures;
    LruCache<TextureKey, Made, TextureKeyHash> _tonedTextures;
    LruCache<TextureKey, SurfacePtr, TextureKeyHash> _surfaces;
    LruCache<TextureKey, SurfacePtr, TextureKeyHash> _tonedSurfaces;
    // The plain rasterisations the variants of each size are made from.
    LruCache<TextureKey, SurfacePtr, TextureKeyHash> _rasters;
    std::vector<SpriteKey> _firstMade;
    // The prepared rasterisations by plain texture; the jobs are shared by the threads, each taking
    // the next one not taken.
    std::unordered_map<TextureKey, Job*, TextureKeyHash> _prepared;
    std::deque<Job> _jobs;
    std::atomic<std::size_t> _nextJob { 0 };
    std::atomic<bool> _stopping { false };
    std::vector<std::thread> _workers;
};

// `target` moved onto whole pixels at the texture's own size when it is that size to
// within a pixel, so the copy is not scaled; otherwise `target` as it is.
SDL_FRect SnapToTexture(const SDL_FRect& target, const SpriteTexture& texture);

// Recolours `surface` (32-bit RGBA) in place.
void Desaturate(SDL_Surface& surface);
void MakeSilhouette(SDL_Surface& surface);
void MirrorLeftToRight(SDL_Surface& surface);
// Whether every pixel of `surface` (32-bit RGBA) inside its one-pixel border has full
// alpha; when so, the border (a drawing cut at a fraction of a pixel) is made opaque too.
bool SealIfOpaque(SDL_Surface& surface);
void ApplyTone(SDL_Surface& surface, SpriteTone tone);

} // namespace Engine
