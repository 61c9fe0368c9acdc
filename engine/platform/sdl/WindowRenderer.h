#pragma once

#include <SDL.h>

#include <string_view>

namespace Engine {

// The renderer a game window draws with: the accelerated one where a graphics card
// draws; SDL's software renderer, writing straight into the window's pixels, where
// there is none, or where the accelerated one is itself a software rasteriser (a
// machine without a card, a virtual display): those fill the screen several times more
// slowly than the software renderer copies sprites. Null when neither can be made.
SDL_Renderer* CreateWindowRenderer(SDL_Window* window, bool vsync);
// SDL's software renderer for `window`, presenting without a detour through OpenGL.
SDL_Renderer* CreateSoftwareWindowRenderer(SDL_Window* window);

// Whether an OpenGL renderer string names a rasteriser that runs on the processor.
bool IsSoftwareRasteriser(std::string_view glRenderer);

} // namespace Engine
