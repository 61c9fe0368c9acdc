#include "engine/platform/sdl/TurnedCopy.h"

#include "engine/platform/sdl/ColourBytes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>

namespace Engine {

TurnedCopy::TurnedCopy(SDL_Renderer* renderer)
    : _renderer(renderer)
{
}

bool TurnedCopy::Draw(
    const SDL_Surface& upright, SDL_FPoint centre, double degrees, const Color& colour, SDL_BlendMode blend)
{
    const double radians = degrees * std::numbers::pi / 180.0;
    const auto cosine = static_cast<float>(std::cos(radians));
    const auto sine = static_cast<float>(std::sin(radians));
    const auto w = static_cast<float>(upright.w);
    const auto h = static_cast<float>(upright.h);
    // The turned image's bounding box, whole pixels.
    const int width = static_cast<int>(std::ceil(std::abs(w * cosine) + std::abs(h * sine)));
    const int height = static_cast<int>(std::ceil(std::abs(w * sine) + std::abs(h * cosine)));
    if (width <= 0 || height <= 0 || width > Largest || height > Largest || _failed) {
        return false;
    }
    if (!_scratch) {
        _scratch.reset(
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, Largest, Largest));
        if (!_scratch) {
            _failed = true;
            return false;
        }
    }

    // Written straight into the scratch texture's pixels; each target pixel's centre is
    // taken back through the turn into the upright image, stepped along a row:
    // upright = (dx cos + dy sin, -dx sin + dy cos) from the centres.
    const SDL_Rect area { 0, 0, width, height };
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(_scratch.get(), &area, &locked, &pitch) != 0) {
        return false;
    }
    const auto* source = static_cast<const std::uint8_t*>(upright.pixels);
    const float halfWidth = static_cast<float>(width) * 0.5f;
    const float halfHeight = static_cast<float>(height) * 0.5f;
    // The walk along a row in 16.16 fixed point: a pixel is inside the upright image
    // when both coordinates, taken unsigned, are below its size.
    constexpr float One = 65536.0f;
    const auto fixedWidth = static_cast<std::uint32_t>(upright.w) << 16;
    const auto fixedHeight = static_cast<std::uint32_t>(upright.h) << 16;
    const auto stepU = static_cast<std::int32_t>(std::lround(cosine * One));
    const auto stepV = static_cast<std::int32_t>(std::lround(-sine * One));
    for (int y = 0; y < height; ++y) {
        const float dy = static_cast<float>(y) + 0.5f - halfHeight;
        const float dx = 0.5f - halfWidth;
        const float u0 = dx * cosine + dy * sine + w * 0.5f;
        const float v0 = -dx * sine + dy * cosine + h * 0.5f;
        auto* row = reinterpret_cast<std::uint32_t*>(
            static_cast<std::uint8_t*>(locked) + static_cast<std::ptrdiff_t>(y) * pitch);
        // The stretch of the row that falls inside the upright image, a pixel wider on
        // each side for rounding; the test per pixel below settles the edges.
        float from = 0.0f;
        float to = static_cast<float>(width);
        for (const auto [start, step, length] : { std::array { u0, cosine, w }, std::array { v0, -sine, h } }) {
            if (step == 0.0f) {
                if (start < 0.0f || start >= length) {
                    to = from;
                }
                continue;
            }
            const float a = -start / step;
            const float b = (length - start) / step;
            from = std::max(from, std::min(a, b) - 1.0f);
            to = std::min(to, std::max(a, b) + 1.0f);
        }
        const int first = std::clamp(static_cast<int>(from), 0, width);
        const int last = std::clamp(static_cast<int>(std::ceil(to)), first, width);
        std::fill(row, row + first, 0u);
        auto u = static_cast<std::int32_t>(std::lround((u0 + static_cast<float>(first) * cosine) * One));
        auto v = static_cast<std::int32_t>(std::lround((v0 - static_cast<float>(first) * sine) * One));
        for (int x = first; x < last; ++x, u += stepU, v += stepV) {
            std::uint32_t colour = 0;
            if (static_cast<std::uint32_t>(u) < fixedWidth && static_cast<std::uint32_t>(v) < fixedHeight) {
                std::memcpy(&colour,
                    source + static_cast<std::ptrdiff_t>(v >> 16) * upright.pitch
                        + static_cast<std::ptrdiff_t>(u >> 16) * 4,
                    sizeof(colour));
            }
            row[x] = colour;
        }
        std::fill(row + last, row + width, 0u);
    }
    SDL_UnlockTexture(_scratch.get());

    const SDL_FRect target { std::round(centre.x - halfWidth), std::round(centre.y - halfHeight),
        static_cast<float>(width), static_cast<float>(height) };
    SDL_SetTextureBlendMode(_scratch.get(), blend);
    Modulate(_scratch.get(), colour.r, colour.g, colour.b, colour.a);
    SDL_RenderCopyF(_renderer, _scratch.get(), &area, &target);
    return true;
}

} // namespace Engine
