#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace Engine {

// The natural size in pixels of an SVG drawing, as SDL_image reads it (its width and
// height, rounded up). Learning it by decoding costs as much as rasterising the whole
// drawing at that size, so the root element's width and height attributes are read
// instead when they are plain pixel numbers, as the game's art declares them; any
// other drawing is decoded. Nothing when it cannot be read either way.
std::optional<SDL_Point> SvgNaturalSize(std::span<const std::uint8_t> svg);

// The two ways on their own (exposed for tests): the root element's attributes, and
// the whole decode.
std::optional<SDL_Point> DeclaredSvgSize(std::string_view svg);
std::optional<SDL_Point> DecodedSvgSize(std::span<const std::uint8_t> svg);

} // namespace Engine
