#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/platform/sdl/SdlHandles.h"

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class SpriteRenderer;

// Where one sprite lands on the screen: its box before any turn, the turn (degrees
// clockwise on screen) and the mirrors.
struct SpritePlacement {
    const SpriteRenderer* Sprite = nullptr;
    SDL_FRect Target {};
    double Angle = 0.0;
    SDL_RendererFlip Flip = SDL_FLIP_NONE;
};

// The backdrop (sky, far and near layers, ground) drawn once and copied while it stays
// as it was: on the software renderer its layers cost a copy and a screenful of
// blending a frame, the kept picture one copy. A backdrop that changes from one frame
// to the next (a camera drag) is drawn as it is until it holds still for a frame.
class BackdropCache {
public:
    explicit BackdropCache(SDL_Renderer* renderer)
        : _renderer(renderer)
    {
    }

    // Puts the backdrop of `placed` over the renderer's draw colour on the whole
    // screen: drawn by `draw`, which clears first, or the kept picture of the same.
    void Draw(const std::vector<SpritePlacement>& placed, Vec2 screenSize, const std::function<void()>& draw);

private:
    // What a backdrop sprite's pixels depend on.
    struct Layer {
        std::string Sprite;
        SDL_FRect Target;
        double Angle;
        SDL_RendererFlip Flip;
        Color Tint;
        Color Added;
        bool operator==(const Layer& other) const;
    };
    struct Backdrop {
        std::vector<Layer> Layers;
        SDL_Color Clear {};
        int Width = 0;
        int Height = 0;
        bool operator==(const Backdrop& other) const;
    };

    void Keep(const std::function<void()>& draw);

    SDL_Renderer* _renderer;
    Backdrop _last;
    Backdrop _seen;
    TexturePtr _picture;
    bool _kept = false; // _picture shows _last
};

} // namespace Engine
