#pragma once

#include <array>
#include <string_view>

namespace UI {

// Battle backgrounds; each is made from the template of its member name.
enum class Background { Desert = 0, Field = 1, Forest = 2, SnowMountain = 3 };

inline constexpr std::array<std::string_view, 4> BackgroundNames { "Desert", "Field", "Forest", "SnowMountain" };

constexpr std::string_view NameOf(Background background)
{
    return BackgroundNames[static_cast<std::size_t>(background)];
}

} // namespace UI
