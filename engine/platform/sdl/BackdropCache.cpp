/*
 * Decides for each call whether to draw the backdrop afresh or copy a kept texture, by comparing
 * what the pixels depend on with the previous call. A changed backdrop goes straight to the
 * screen, the next identical call renders it into the texture through Keep, and later identical
 * calls just copy it.
 */
#include "engine/platform/sdl/BackdropCache.h"

#include "engine/render/SpriteRenderer.h"

#include <cmath>

namespace Engine {

bool BackdropCache::Layer::operator==(const Layer& other) const
{
    return Sprite == other.Sprite && Target.x == other.Target.x && Target.y == other.Target.y
        && Target.w == other.Target.w && Target.h == other.Target.h && Angle == other.Angle && Flip == other.Flip
        && Tint == other.Tint && Added == other.Added;
}

bool BackdropCache::Backdrop::operator==(const Backdrop& other) const
{
    return Layers == other.Layers && Clear.r == other.Clear.r && Clear.g == other.Clear.g && Clear.b == other.Clear.b
        && Width == other.Width && Height == other.Height;
}

void BackdropCache::Draw(const std::vector<SpritePlacement>& placed, Vec2 screenSize, const std::function<void()>& draw)
{
    _seen.Layers.clear();
    for (const SpritePlacement& p : placed) {
        _seen.Layers.push_back({ p.Sprite->Sprite, p.Target, p.Angle, p.Flip, p.Sprite->Tint, p.Sprite->AddedTint });
    }
    SDL_GetRenderDrawColor(_renderer, &_seen.Clear.r, &_seen.Clear.g, &_seen.Clear.b, &_seen.Clear.a);
    _seen.Width = static_cast<int>(std::lround(screenSize.x));
    _seen.Height = static_cast<int>(std::lround(screenSize.y));
    if (placed.empty() || !(_seen == _last)) {
        // The swap reuses both layer lists' storage; the picture now shows an older backdrop, so
        // it must not be copied.
        std::swap(_seen, _last);
        _kept = false;
        draw();
        return;
    }
    if (!_kept) {
        Keep(draw);
    }
    // Keep leaves the flag false when it fails, so this frame is drawn directly and the next one
    // tries again.
    if (!_kept) {
        draw();
        return;
    }
    SDL_RenderCopy(_renderer, _picture.get(), nullptr, nullptr);
}

void BackdropCache::Keep(const std::function<void()>& draw)
{
    int width = 0;
    int height = 0;
    if (_picture) {
        SDL_QueryTexture(_picture.get(), nullptr, nullptr, &width, &height);
    }
    // Without a picture the size stays 0 by 0, which forces creation for a real screen size.
    if (width != _last.Width || height != _last.Height) {
        _picture.reset(SDL_CreateTexture(
            _renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, _last.Width, _last.Height));
        if (!_picture) {
            return;
        }
        SDL_SetTextureBlendMode(_picture.get(), SDL_BLENDMODE_NONE);
    }
    // The previous target is put back afterwards, or the copy in Draw would not reach it.
    SDL_Texture* screen = SDL_GetRenderTarget(_renderer);
    if (SDL_SetRenderTarget(_renderer, _picture.get()) != 0) {
        return;
    }
    draw();
    SDL_SetRenderTarget(_renderer, screen);
    _kept = true;
}

} // namespace Engine
