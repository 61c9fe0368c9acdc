/*
 * Turns sprite names into textures or raw pixels at the size asked for. Get and Pixels share one
 * path: Load reads the file once, SizeFor picks the raster size, a cache lookup answers repeats,
 * and on a miss Make recolours, mirrors or tones a plain raster. That raster is a kept one, one
 * from Prepare's threads, or made on the spot. The caches have no locks and belong to the calling
 * thread; the workers share just the jobs with it, through atomics and promises. Pixels are edited
 * as RGBA bytes and converted to ARGB last.
 */
#include "engine/platform/sdl/SpriteCache.h"

#include "engine/core/Fatal.h"
#include "engine/core/Resources.h"
#include "engine/platform/sdl/ColourBytes.h"
#include "engine/platform/sdl/SvgSize.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>

namespace Engine {

namespace {

constexpr int SmallestBucket = 16;
// Also the limit for prepared keys and for the height of an SVG rasterised at its exact size.
constexpr int LargestBucket = 2048;
// Rasterisations up to this size are kept for the other variants of their size.
constexpr int KeptRasterPixels = 128 * 128;

// Takes ownership of `loaded`. Null passes through, so a failed load reaches the caller as null.
// The pixel functions below index bytes as red, green, blue, alpha, which RGBA32 guarantees on
// either byte order.
SurfacePtr ToRgba(SDL_Surface* loaded)
{
    SurfacePtr owned(loaded);
    if (!owned || owned->format->format == SDL_PIXELFORMAT_RGBA32) {
        return owned;
    }
    return SurfacePtr(SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// A copy of `surface` in a window's own pixel layout (32-bit ARGB): the software
// renderer copies such pixels row by row and blends them on its fast path, where it
// reorders the bytes of any other layout pixel by pixel.
SurfacePtr InWindowLayout(SDL_Surface& surface)
{
    SurfacePtr converted(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted) {
        Fatal("cannot convert a {}x{} image: {}", surface.w, surface.h, SDL_GetError());
    }
    return converted;
}

// A copy of a 32-bit RGBA surface, pixel for pixel.
SurfacePtr CopyOf(const SDL_Surface& surface)
{
    SurfacePtr copy(SDL_CreateRGBSurfaceWithFormat(0, surface.w, surface.h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!copy) {
        Fatal("cannot copy a {}x{} image: {}", surface.w, surface.h, SDL_GetError());
    }
    const auto rowBytes = static_cast<std::size_t>(surface.w) * 4;
    // Row by row, because the two surfaces may pad their rows differently.
    for (int y = 0; y < surface.h; ++y) {
        std::memcpy(static_cast<std::uint8_t*>(copy->pixels) + static_cast<std::ptrdiff_t>(y) * copy->pitch,
            static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch,
            rowBytes);
    }
    return copy;
}

// Hands `recolour` a pointer to the four bytes of each pixel, to change in place. Row padding is
// skipped.
template <typename Recolour> void ForEachPixel(SDL_Surface& surface, Recolour recolour)
{
    SDL_LockSurface(&surface);
    for (int y = 0; y < surface.h; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
        for (int x = 0; x < surface.w; ++x) {
            recolour(row + static_cast<std::ptrdiff_t>(x) * 4);
        }
    }
    SDL_UnlockSurface(&surface);
}

} // namespace

void Desaturate(SDL_Surface& surface)
{
    ForEachPixel(surface, [](std::uint8_t* p) {
        // The weights add up to 1, so white stays 255, while pure red gives 0.299 * 255, rounded
        // to 76. Alpha is left alone.
        const auto grey = static_cast<std::uint8_t>(std::lround(0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]));
        p[0] = p[1] = p[2] = grey;
    });
}

void MakeSilhouette(SDL_Surface& surface)
{
    // Transparent pixels turn white too, which does not show: additive blending scales the colour
    // by alpha.
    ForEachPixel(surface, [](std::uint8_t* p) { p[0] = p[1] = p[2] = 255; });
}

void MirrorLeftToRight(SDL_Surface& surface)
{
    SDL_LockSurface(&surface);
    for (int y = 0; y < surface.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(
            static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch);
        // Swaps whole 32-bit pixels, so the channel order does not matter, and stops at the width,
        // short of the padding.
        std::reverse(row, row + surface.w);
    }
    SDL_UnlockSurface(&surface);
}

SpriteTone SpriteTone::Of(float added, float alpha)
{
    // Rounds to the nearest multiple of 4, capped at 255: 130 becomes 132, and 255 becomes 256,
    // then 255. Since 0 and 255 map to themselves, an untoned sprite gets exactly the default tone
    // and so uses the main caches.
    const auto level
        = [](float value) { return static_cast<std::uint8_t>(std::min(255, (ChannelByte(value) + 2) / 4 * 4)); };
    return { level(added), level(alpha) };
}

void ApplyTone(SDL_Surface& surface, SpriteTone tone)
{
    std::array<std::uint8_t, 256> colour {};
    std::array<std::uint8_t, 256> alpha {};
    // Both results depend on one byte alone, so they are worked out once per value, not per pixel.
    // Added grey saturates: 200 + 80 gives 255. The 127 rounds the alpha product to nearest: 200
    // under a tone of 100 gives 20127 / 255, so 78.
    for (int value = 0; value < 256; ++value) {
        colour[static_cast<std::size_t>(value)] = static_cast<std::uint8_t>(std::min(255, value + tone.Added));
        alpha[static_cast<std::size_t>(value)] = static_cast<std::uint8_t>((value * tone.Alpha + 127) / 255);
    }
    ForEachPixel(surface, [&](std::uint8_t* p) {
        p[0] = colour[p[0]];
        p[1] = colour[p[1]];
        p[2] = colour[p[2]];
        p[3] = alpha[p[3]];
    });
}

bool SealIfOpaque(SDL_Surface& surface)
{
    auto alpha = [&surface](int x, int y) -> std::uint8_t& {
        return (static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch)[x * 4 + 3];
    };
    SDL_LockSurface(&surface);
    // A side of 2 or less has no inside to judge, and the loops would pass it unchecked.
    bool opaque = surface.w > 2 && surface.h > 2;
    for (int y = 1; opaque && y < surface.h - 1; ++y) {
        for (int x = 1; opaque && x < surface.w - 1; ++x) {
            opaque = alpha(x, y) == 255;
        }
    }
    // Written only once the whole inside has passed, so a surface that fails is unchanged.
    if (opaque) {
        for (int x = 0; x < surface.w; ++x) {
            alpha(x, 0) = alpha(x, surface.h - 1) = 255;
        }
        for (int y = 0; y < surface.h; ++y) {
            alpha(0, y) = alpha(surface.w - 1, y) = 255;
        }
    }
    SDL_UnlockSurface(&surface);
    return opaque;
}

// The default 2048 gives 512 toned textures, 1024 surfaces, 256 toned surfaces and 512 rasters. A
// share that divides down to 0 is raised to 1 by LruCache.
SpriteCache::SpriteCache(SDL_Renderer* renderer, const Resources& resources, std::size_t capacity)
    : _renderer(renderer)
    , _resources(resources)
    , _textures(capacity)
    , _tonedTextures(capacity / 4)
    , _surfaces(capacity / 2)
    , _tonedSurfaces(capacity / 8)
    , _rasters(capacity / 4)
{
}

SpriteCache::~SpriteCache()
{
    // The workers use this object's jobs and sources, so they must be joined before any member is
    // destroyed.
    DropPrepared();
}

void SpriteCache::Prepare(const std::vector<SpriteKey>& keys)
{
    // Workers walk `_jobs` without a lock, so it must not grow once they run.
    if (!_jobs.empty()) {
        Fatal("the sprite cache prepares once");
    }
    for (const SpriteKey& key : keys) {
        const bool hasFile
            = _resources.Exists("art/" + key.Sprite + ".svg") || _resources.Exists("art/" + key.Sprite + ".png");
        // Keys may be out of date or out of range. A width of 0 is valid and means the sprite's
        // own aspect.
        if (!hasFile || key.Height <= 0 || key.Height > LargestBucket || key.Width < 0 || key.Width > LargestBucket) {
            continue;
        }
        const Source& source = Load(key.Sprite);
        // One rasterisation serves every variant of a size.
        const TextureKey plain { &source, key.Width, key.Height, SpriteVariant::Normal, {} };
        if (!_prepared.contains(plain)) {
            // A deque does not move its elements when it grows at the end, so the stored job
            // pointers stay good.
            _prepared.emplace(plain, &_jobs.emplace_back(source, key.Width, key.Height));
        }
    }
    // The core count may be reported as 0, hence the floor of 2. One core is left for drawing: 4
    // cores give 3 threads, 16 give 8, and never more threads than jobs.
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    const std::size_t threads = std::min<std::size_t>(_jobs.size(), std::min(8u, cores - 1));
    for (std::size_t i = 0; i < threads; ++i) {
        _workers.emplace_back([this] { RunJobs(); });
    }
}

void SpriteCache::RunJobs()
{
    // The atomic increment gives each worker its own index.
    for (std::size_t at = _nextJob++; at < _jobs.size() && !_stopping; at = _nextJob++) {
        Job& job = _jobs[at];
        // Settles the race with Raster: whoever reads false here owns the job, and the other side
        // leaves the rasterising to it.
        if (!job.taken.exchange(true)) {
            // Fulfilled even with a null surface, so a waiting Raster wakes up and tries for
            // itself.
            job.surface.set_value(Rasterise(job.source, job.width, job.height));
        }
    }
}

void SpriteCache::DropPrepared()
{
    // The order matters: stop, join, then clear, because a running worker still reads its job and
    // fills its promise. A second call finds nothing left to do.
    _stopping = true;
    for (std::thread& worker : _workers) {
        worker.join();
    }
    _workers.clear();
    _prepared.clear();
    _jobs.clear();
}

int SpriteCache::BucketHeight(float pixelHeight)
{
    // Buckets grow by a quarter octave: a sprite drawn a little larger than its
    // bucket is never scaled up by more than about 19 %.
    double bucket = SmallestBucket;
    // The factor is the fourth root of 2. A height of 20 steps from 16 to 19.03 to 22.63 and
    // returns 23; heights up to 16 return 16. The last step can pass 2048, so the result is
    // capped.
    while (bucket < pixelHeight && bucket < LargestBucket) {
        bucket *= 1.189207115;
    }
    return std::min(LargestBucket, static_cast<int>(std::ceil(bucket)));
}

const SpriteCache::Source& SpriteCache::Load(const std::string& sprite)
{
    if (auto found = _sources.find(sprite); found != _sources.end()) {
        return found->second;
    }
    const std::string svgPath = "art/" + sprite + ".svg";
    const std::string pngPath = "art/" + sprite + ".png";
    Source source;
    // An SVG wins when both files exist.
    if (_resources.Exists(svgPath)) {
        source.bytes = _resources.ReadBytes(svgPath);
        source.svg = true;
    } else if (_resources.Exists(pngPath)) {
        source.bytes = _resources.ReadBytes(pngPath);
    } else {
        Fatal("missing sprite '{}' (no {} or {})", sprite, svgPath, pngPath);
    }
    std::optional<SDL_Point> natural;
    if (source.svg) {
        natural = SvgNaturalSize(source.bytes);
    } else {
        SDL_RWops* stream = SDL_RWFromConstMem(source.bytes.data(), static_cast<int>(source.bytes.size()));
        // The 0 leaves the stream open, so it is closed by hand. The image is decoded here for its
        // size alone; Rasterise decodes the kept bytes again.
        SurfacePtr image(IMG_Load_RW(stream, 0));
        SDL_RWclose(stream);
        if (image && image->w > 0 && image->h > 0) {
            natural = SDL_Point { image->w, image->h };
        }
    }
    if (!natural) {
        Fatal("cannot read sprite '{}': {}", sprite, IMG_GetError());
    }
    source.natural = *natural;
    // The returned reference stays valid as more sprites load, and its address becomes part of the
    // cache keys.
    return _sources.emplace(sprite, std::move(source)).first->second;
}

SDL_Point SpriteCache::NaturalSize(const std::string& sprite)
{
    return Load(sprite).natural;
}

// Reads nothing but `source` and its arguments, so the workers can run it beside the drawing
// thread. A PNG ignores both sizes and comes out at its own.
SurfacePtr SpriteCache::Rasterise(const Source& source, int width, int height) const
{
    SDL_RWops* stream = SDL_RWFromConstMem(source.bytes.data(), static_cast<int>(source.bytes.size()));
    SDL_Surface* loaded = nullptr;
    if (source.svg) {
        // A 200x100 image at height 50 gets width 100; a very thin one gets at least 1.
        if (width <= 0) {
            width = std::max(
                1, static_cast<int>(std::lround(static_cast<double>(height) * source.natural.x / source.natural.y)));
        }
        loaded = IMG_LoadSizedSVG_RW(stream, width, height);
    } else {
        loaded = IMG_Load_RW(stream, 0);
    }
    SDL_RWclose(stream);
    return ToRgba(loaded);
}

SDL_Point SpriteCache::SizeFor(const Source& source, SDL_FPoint pixels)
{
    if (!source.svg) {
        // The asked size plays no part, so all draws of a PNG share one raster per variant and
        // tone.
        return { 0, source.natural.y };
    }
    const float aspectWidth = pixels.y * static_cast<float>(source.natural.x) / static_cast<float>(source.natural.y);
    // One pixel of slack absorbs rounding in the layout. For a 100x200 image, 51x100 is within 1
    // of the ideal 50 and is rasterised exactly so; 60x100 counts as stretched and gives width 0
    // with bucket height 108.
    const bool ownAspect = std::abs(pixels.x - aspectWidth) <= 1.0f && pixels.y <= LargestBucket;
    if (ownAspect) {
        return { std::max(1, static_cast<int>(std::lround(pixels.x))),
            std::max(1, static_cast<int>(std::lround(pixels.y))) };
    }
    return { 0, BucketHeight(pixels.y) };
}

SurfacePtr SpriteCache::Raster(const TextureKey& plain)
{
    if (const SurfacePtr* found = _rasters.Find(plain)) {
        // Make edits what it gets in place, so the kept raster is never handed out itself.
        return CopyOf(**found);
    }
    SurfacePtr surface;
    if (const auto found = _prepared.find(plain); found != _prepared.end()) {
        Job& job = *found->second;
        // A preparation is used up by its first request; later ones rely on the kept raster or
        // rasterise again.
        _prepared.erase(found);
        // Taken by a preparing thread: wait for it; otherwise none got to it yet.
        if (job.taken.exchange(true)) {
            // Blocks until the worker is done. A null result falls through to a fresh attempt
            // below.
            surface = job.surface.get_future().get();
        }
    }
    if (!surface) {
        surface = Rasterise(*plain.source, plain.width, plain.height);
    }
    // Units and effects are asked for in several variants; a backdrop seldom is, and
    // is too large to keep twice.
    if (!surface || surface->w * surface->h > KeptRasterPixels) {
        // A failed raster also leaves here, as null, for Make to report. By area, 100x120 is kept
        // and 200x100 is not.
        return surface;
    }
    return CopyOf(*_rasters.Insert(plain, std::move(surface)));
}

SurfacePtr SpriteCache::Make(const std::string& sprite, const TextureKey& key)
{
    // A toned texture is made from the kept raster in no time: the list is for the ones
    // a start would have to rasterise.
    if (_firstMade.size() < FirstMadeKept && key.tone == SpriteTone {}) {
        _firstMade.push_back({ sprite, key.width, key.height, key.variant });
    }
    // Variant and tone are stripped from the key, so all looks of one size start from the same
    // raster.
    SurfacePtr surface = Raster({ key.source, key.width, key.height, SpriteVariant::Normal, {} });
    if (!surface) {
        Fatal("cannot rasterise sprite '{}' at {} px: {}", sprite, key.height, IMG_GetError());
    }
    const SpriteVariant variant = key.variant;
    if (variant == SpriteVariant::Grey) {
        Desaturate(*surface);
    } else if (IsSilhouette(variant)) {
        MakeSilhouette(*surface);
    }
    // Separate from the recolouring above, because a mirrored silhouette needs both steps.
    if (variant == SpriteVariant::Mirrored || variant == SpriteVariant::MirroredSilhouette) {
        MirrorLeftToRight(*surface);
    }
    // Last, so the added grey goes onto the recoloured pixels instead of being overwritten by
    // them.
    if (key.tone != SpriteTone {}) {
        ApplyTone(*surface, key.tone);
    }
    return surface;
}

// The cache owns the returned texture, and a later call may evict it, so use it before asking for
// another.
SpriteTexture SpriteCache::Get(const std::string& sprite, SDL_FPoint pixels, SpriteVariant variant, SpriteTone tone)
{
    const Source& source = Load(sprite);
    const SDL_Point size = SizeFor(source, pixels);
    const TextureKey key { &source, size.x, size.y, variant, tone };
    auto& textures = key.tone == SpriteTone {} ? _textures : _tonedTextures;
    if (const Made* found = textures.Find(key)) {
        return found->info;
    }
    SurfacePtr surface = Make(sprite, key);
    // Sealed before the texture is made, so the border it opens up is in the texture too.
    const bool opaque = variant == SpriteVariant::Normal && SealIfOpaque(*surface);
    const SurfacePtr drawn = InWindowLayout(*surface);
    TexturePtr texture(SDL_CreateTextureFromSurface(_renderer, drawn.get()));
    if (!texture) {
        Fatal("cannot make a texture for sprite '{}': {}", sprite, SDL_GetError());
    }
    SDL_SetTextureBlendMode(texture.get(), IsSilhouette(variant) ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    // Matters for PNGs and bucketed SVGs, which are scaled when drawn.
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    // Sizes come from the surface, as the key's width may be 0. The raw pointer is taken before
    // the handle moves into the cache and stays the same.
    const SpriteTexture made { texture.get(), surface->w, surface->h, opaque };
    textures.Insert(key, Made { std::move(texture), made });
    return made;
}

const SDL_Surface* SpriteCache::Pixels(
    const std::string& sprite, SDL_FPoint pixels, SpriteVariant variant, SpriteTone tone)
{
    const Source& source = Load(sprite);
    const SDL_Point size = SizeFor(source, pixels);
    // SizeFor gives width 0 exactly where the drawing would have to scale.
    if (size.x == 0) {
        return nullptr;
    }
    const TextureKey key { &source, size.x, size.y, variant, tone };
    auto& surfaces = key.tone == SpriteTone {} ? _surfaces : _tonedSurfaces;
    if (const SurfacePtr* found = surfaces.Find(key)) {
        return found->get();
    }
    // The surface is not sealed as Get's is, so a soft border keeps its alpha here.
    return surfaces.Insert(key, InWindowLayout(*Make(sprite, key))).get();
}

bool SpriteCache::IsSilhouette(SpriteVariant variant)
{
    return variant == SpriteVariant::Silhouette || variant == SpriteVariant::MirroredSilhouette;
}

std::size_t SpriteCache::TextureKeyHash::operator()(const TextureKey& key) const
{
    std::size_t hash = std::hash<const void*> {}(key.source);
    // Covers each field that equality compares, so equal keys hash alike. Multiplying between
    // parts makes order count, which sets 100x120 apart from 120x100. The tone is packed into one
    // number: Added 8 with Alpha 255 gives 0x08FF.
    for (const std::size_t part : { static_cast<std::size_t>(key.width), static_cast<std::size_t>(key.height),
             static_cast<std::size_t>(key.variant), static_cast<std::size_t>(key.tone.Added) << 8 | key.tone.Alpha }) {
        hash = hash * 1000003u ^ part;
    }
    return hash;
}

SDL_FRect SnapToTexture(const SDL_FRect& target, const SpriteTexture& texture)
{
    const auto width = static_cast<float>(texture.width);
    const auto height = static_cast<float>(texture.height);
    if (std::abs(target.w - width) > 1.0f || std::abs(target.h - height) > 1.0f) {
        return target;
    }
    // Half the size difference goes to each side, which keeps the centre before rounding: x 10.1
    // and width 100.6 with a texture 100 wide give 10.4, so 10.
    const float x = std::round(target.x + (target.w - width) * 0.5f);
    const float y = std::round(target.y + (target.h - height) * 0.5f);
    return { x, y, width, height };
}

} // namespace Engine
