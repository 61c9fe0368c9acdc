/*
 * Holds a colour as four floats and reads one from hex text. The arithmetic does not clamp, so
 * channels stay in range only if the inputs do.
 */
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace Engine {

// A colour with straight (not premultiplied) float channels in 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    // Compares the floats exactly, with no tolerance.
    constexpr bool operator==(const Color&) const = default;

    constexpr Color operator*(const Color& o) const { return { r * o.r, g * o.g, b * o.b, a * o.a }; }
    constexpr Color WithAlpha(float alpha) const { return { r, g, b, alpha }; }

    static constexpr Color White() { return { 1.0f, 1.0f, 1.0f, 1.0f }; }
    static constexpr Color Black() { return { 0.0f, 0.0f, 0.0f, 1.0f }; }
    static constexpr Color Clear() { return { 0.0f, 0.0f, 0.0f, 0.0f }; }

    // "#rrggbb" or "#rrggbbaa" (the '#' may be left out); nothing for anything else.
    static std::optional<Color> FromHex(std::string_view hex)
    {
        if (!hex.empty() && hex.front() == '#') {
            hex.remove_prefix(1);
        }
        if (hex.size() != 6 && hex.size() != 8) {
            return std::nullopt;
        }
        // Alpha starts at 1 and is overwritten only by a fourth pair, so "#ff8000" gives red 1,
        // green 128/255 (about 0.502), blue 0 and alpha 1.
        float channels[4] = { 1.0f, 1.0f, 1.0f, 1.0f };
        for (std::size_t i = 0; i * 2 < hex.size(); ++i) {
            unsigned value = 0;
            const char* first = hex.data() + i * 2;
            auto [end, error] = std::from_chars(first, first + 2, value, 16);
            // The end check matters as much as the error: "1g" parses as 1 without an error but
            // stops one character early, and is rejected here.
            if (error != std::errc {} || end != first + 2) {
                return std::nullopt;
            }
            channels[i] = static_cast<float>(value) / 255.0f;
        }
        return Color { channels[0], channels[1], channels[2], channels[3] };
    }
};

} // namespace Engine
