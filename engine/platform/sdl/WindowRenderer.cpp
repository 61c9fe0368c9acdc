#include "engine/platform/sdl/WindowRenderer.h"

#include <array>
#include <string>

namespace Engine {

namespace {

constexpr unsigned GlRenderer = 0x1F01; // GL_RENDERER

// The renderer string of the OpenGL context current on this thread (the one an
// OpenGL renderer just made); empty when there is none.
std::string CurrentGlRenderer()
{
    using GetString = const unsigned char* (*)(unsigned);
    auto* getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(GlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

bool DrawsOnTheProcessor(SDL_Renderer* renderer)
{
    SDL_RendererInfo info {};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) {
        return false;
    }
    const std::string_view name = info.name;
    return (name == "opengl" || name == "opengles2") && IsSoftwareRasteriser(CurrentGlRenderer());
}

} // namespace

bool IsSoftwareRasteriser(std::string_view glRenderer)
{
    constexpr std::array<std::string_view, 6> names { "llvmpipe", "softpipe", "swrast", "Software Rasterizer",
        "GDI Generic", "Apple Software Renderer" };
    for (const std::string_view name : names) {
        if (glRenderer.find(name) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

SDL_Renderer* CreateSoftwareWindowRenderer(SDL_Window* window)
{
    // Left to itself SDL may back the window's pixels with an OpenGL texture, which on
    // a processor-drawn OpenGL costs more than all the drawing.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

SDL_Renderer* CreateWindowRenderer(SDL_Window* window, bool vsync)
{
    SDL_Renderer* renderer
        = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (renderer && DrawsOnTheProcessor(renderer)) {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    return renderer ? renderer : CreateSoftwareWindowRenderer(window);
}

} // namespace Engine
