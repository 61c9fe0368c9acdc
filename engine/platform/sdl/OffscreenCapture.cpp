#include "engine/platform/sdl/OffscreenCapture.h"

#include "engine/core/Fatal.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

namespace Engine {

void OffscreenCapture::Capture(World& world, const std::filesystem::path& file)
{
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    if (!surface) {
        Fatal("cannot make a {}x{} image: {}", _width, _height, SDL_GetError());
    }
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
        SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
    if (!renderer) {
        Fatal("cannot make a software renderer: {}", SDL_GetError());
    }
    _scene.Draw(renderer.get(), world);
    SDL_RenderPresent(renderer.get());
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        Fatal("cannot write screenshot '{}': {}", file.string(), IMG_GetError());
    }
}

} // namespace Engine
