#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Where the window sat and how big it was when the game last closed, kept in a one-line
// text file ("x y width height fullscreen") in the user's folder. The size is that of the
// window when it was last windowed, so leaving fullscreen restores it.
struct WindowPlacement {
    static constexpr int MinimumSize = 320;

    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    bool Fullscreen = false;

    // None for text that is not a placement (a hand-edited or damaged file), or one
    // smaller than MinimumSize either way.
    static std::optional<WindowPlacement> Parse(std::string_view text);
    std::string Format() const;

    static std::optional<WindowPlacement> Load(const std::filesystem::path& file);
    // Best effort: a folder that cannot be written loses the placement, nothing more.
    void Save(const std::filesystem::path& file) const;
};

} // namespace Engine
