/*
 * Draws a world into a surface in memory through a software renderer and hands the result back as
 * an image file or as single pixels. The constructor builds surface, renderer and scene in that
 * order, each resting on the one before. Capture settles the file format, renders one frame and
 * saves the surface. PixelAt reads what the last Render left in that same surface, so a frame has
 * to be drawn first.
 */
#include "engine/platform/sdl/OffscreenCapture.h"

#include "engine/core/Fatal.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

namespace Engine {

OffscreenCapture::OffscreenCapture(int width, int height)
{
    // The layout a desktop window's surface has: the software renderer blends, scales
    // and tints into it on its fast paths, where into other layouts it takes slow ones.
    _surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!_surface) {
        Fatal("cannot make a {}x{} image: {}", width, height, SDL_GetError());
    }
    // The renderer draws straight into the surface's pixels and does not own them. Members are
    // destroyed in reverse order, so `_renderer` goes before `_surface`.
    _renderer.reset(SDL_CreateSoftwareRenderer(_surface.get()));
    if (!_renderer) {
        Fatal("cannot make a software renderer: {}", SDL_GetError());
    }
    _scene = std::make_unique<SceneRenderer>(_renderer.get());
}

// The scene's textures belong to the renderer and go first.
OffscreenCapture::~OffscreenCapture()
{
    _scene.reset();
}

DrawStats OffscreenCapture::Render(World& world)
{
    const DrawStats stats = _scene->Draw(world);
    // SDL may queue draw calls until a present; without this one the surface could lack part of
    // the frame when it is saved or read.
    SDL_RenderPresent(_renderer.get());
    return stats;
}

std::optional<OffscreenCapture::Format> OffscreenCapture::FormatOf(const std::filesystem::path& file)
{
    std::string extension = file.extension().string();
    // The lambda takes an unsigned char because tolower is undefined for negative values.
    // "shot.PNG" becomes ".png"; a name without an extension matches nothing below.
    std::ranges::transform(
        extension, extension.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".png") {
        return Format::Png;
    }
    if (extension == ".jpg" || extension == ".jpeg") {
        return Format::Jpeg;
    }
    if (extension == ".bmp") {
        return Format::Bmp;
    }
    return std::nullopt;
}

void OffscreenCapture::Capture(World& world, const std::filesystem::path& file)
{
    // Checked before rendering, so a bad name costs no draw and leaves no file.
    const auto format = FormatOf(file);
    if (!format) {
        Fatal("cannot write screenshot '{}': the name must end in {}", file.string(), WrittenExtensions);
    }
    Render(world);
    constexpr int JpegQuality = 92;
    const std::string name = file.string();
    // The save calls below return 0 on success.
    int failed = 0;
    switch (*format) {
    case Format::Png:
        failed = IMG_SavePNG(_surface.get(), name.c_str());
        break;
    case Format::Jpeg:
        failed = IMG_SaveJPG(_surface.get(), name.c_str(), JpegQuality);
        break;
    case Format::Bmp:
        failed = SDL_SaveBMP(_surface.get(), name.c_str());
        break;
    }
    if (failed != 0) {
        Fatal("cannot write screenshot '{}': {}", name, SDL_GetError());
    }
}

std::uint32_t OffscreenCapture::PixelAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= _surface->w || y >= _surface->h) {
        Fatal("pixel ({}, {}) is outside the {}x{} image", x, y, _surface->w, _surface->h);
    }
    // Rows lie `pitch` bytes apart, which may be more than width times four.
    const auto* row
        = static_cast<const std::uint8_t*>(_surface->pixels) + static_cast<std::ptrdiff_t>(y) * _surface->pitch;
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
    // Unpacks by the surface's own layout: a stored ARGB value of 0xFF102030 comes back from this
    // method as 0x102030FF.
    SDL_GetRGBA(pixel, _surface->format, &r, &g, &b, &a);
    return (std::uint32_t { r } << 24) | (std::uint32_t { g } << 16) | (std::uint32_t { b } << 8) | a;
}

} // namespace Engine
