#include "engine/platform/sdl/SceneRenderer.h"

#include <SDL.h>

namespace Engine {

void SceneRenderer::Draw(SDL_Renderer* renderer, World&)
{
    SDL_SetRenderDrawColor(renderer, 24, 28, 44, 255);
    SDL_RenderClear(renderer);
}

} // namespace Engine
