/*
 * Finds the pixel size of an SVG drawing by a cheap route, then a costly one. SvgNaturalSize first
 * tries DeclaredSvgSize, which cuts the opening svg tag out of the text, picks two values from it
 * with Attribute and converts them with PixelLength. If any of those steps gives nothing,
 * DecodedSvgSize has SDL_image rasterise the drawing and takes the size of the surface.
 */
#include "engine/platform/sdl/SvgSize.h"

#include "engine/platform/sdl/SdlHandles.h"

#include <SDL_image.h>

#include <charconv>
#include <cmath>
#include <string>

namespace Engine {

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The value of attribute `name` in the element text `tag` (from "<svg" to ">").
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name)
{
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // Testing for 0 first keeps tag[at - 1] inside the tag.
        if (at == 0 || !IsSpace(tag[at - 1])) {
            continue; // the end of another name, as "stroke-width"
        }
        std::size_t next = at + name.size();
        while (next < tag.size() && IsSpace(tag[next])) {
            ++next;
        }
        // A longer name that merely starts with `name` has no '=' here, so the search goes on
        // behind it.
        if (next >= tag.size() || tag[next] != '=') {
            continue;
        }
        ++next;
        while (next < tag.size() && IsSpace(tag[next])) {
            ++next;
        }
        if (next >= tag.size() || (tag[next] != '"' && tag[next] != '\'')) {
            return std::nullopt;
        }
        // The closing quote must be of the same kind as the opening one, so the other kind may
        // stand inside the value.
        const std::size_t close = tag.find(tag[next], next + 1);
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        return tag.substr(next + 1, close - next - 1);
    }
    return std::nullopt;
}

// A length in pixels ("96", "96.5", "96px"), rounded up; nothing for other units,
// percentages or anything not above zero.
std::optional<int> PixelLength(std::string_view value)
{
    while (!value.empty() && IsSpace(value.front())) {
        value.remove_prefix(1);
    }
    while (!value.empty() && IsSpace(value.back())) {
        value.remove_suffix(1);
    }
    if (value.ends_with("px")) {
        value.remove_suffix(2);
    }
    double number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole value must be consumed, so "50%" and "2em" fail. Writing !(number > 0) also turns
    // away NaN, and the upper bound keeps the cast to int in range. An accepted "96.5px" becomes
    // 97.
    if (error != std::errc() || end != value.data() + value.size() || !(number > 0) || number > 1e6) {
        return std::nullopt;
    }
    return static_cast<int>(std::ceil(number));
}

} // namespace

std::optional<SDL_Point> DeclaredSvgSize(std::string_view svg)
{
    const std::size_t open = svg.find("<svg");
    // Whitespace must follow the four characters, so an element whose name only begins with svg is
    // not taken for the root.
    if (open == std::string_view::npos || open + 4 >= svg.size() || !IsSpace(svg[open + 4])) {
        return std::nullopt;
    }
    const std::size_t close = svg.find('>', open);
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view tag = svg.substr(open, close - open);
    const auto width = Attribute(tag, "width");
    const auto height = Attribute(tag, "height");
    if (!width || !height) {
        return std::nullopt;
    }
    const auto w = PixelLength(*width);
    const auto h = PixelLength(*height);
    if (!w || !h) {
        return std::nullopt;
    }
    return SDL_Point { *w, *h };
}

std::optional<SDL_Point> DecodedSvgSize(std::span<const std::uint8_t> svg)
{
    // The stream reads the caller's bytes in place, so they must stay alive until the decode is
    // done.
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SurfacePtr natural(IMG_LoadSVG_RW(stream));
    // IMG_LoadSVG_RW leaves the stream open, so it is closed here whether or not the decode
    // succeeded.
    SDL_RWclose(stream);
    if (!natural || natural->w <= 0 || natural->h <= 0) {
        return std::nullopt;
    }
    return SDL_Point { natural->w, natural->h };
}

std::optional<SDL_Point> SvgNaturalSize(std::span<const std::uint8_t> svg)
{
    if (auto declared = DeclaredSvgSize({ reinterpret_cast<const char*>(svg.data()), svg.size() })) {
        return declared;
    }
    return DecodedSvgSize(svg);
}

} // namespace Engine
