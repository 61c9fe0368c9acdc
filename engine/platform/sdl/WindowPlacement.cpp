/*
 * Turns a window placement into one line of five whole numbers and back, with Load and Save
 * wrapping Parse and Format around a file. What Format writes, Parse reads, as long as both sides
 * are at least MinimumSize.
 */
#include "engine/platform/sdl/WindowPlacement.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace Engine {

std::optional<WindowPlacement> WindowPlacement::Parse(std::string_view text)
{
    std::istringstream in { std::string(text) };
    WindowPlacement placement;
    int fullscreen = 0;
    if (!(in >> placement.X >> placement.Y >> placement.Width >> placement.Height >> fullscreen)) {
        return std::nullopt;
    }
    // A sixth word means the text is something else: "10 20 1280 720 0" passes, "10 20 1280 720 0
    // 5" does not. The trailing newline is skipped as white space.
    std::string rest;
    if ((in >> rest) || (fullscreen != 0 && fullscreen != 1)) {
        return std::nullopt;
    }
    if (placement.Width < MinimumSize || placement.Height < MinimumSize) {
        return std::nullopt;
    }
    placement.Fullscreen = fullscreen == 1;
    return placement;
}

std::string WindowPlacement::Format() const
{
    return fmt::format("{} {} {} {} {}\n", X, Y, Width, Height, Fullscreen ? 1 : 0);
}

std::optional<WindowPlacement> WindowPlacement::Load(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in) {
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

void WindowPlacement::Save(const std::filesystem::path& file) const
{
    // The error code overload keeps a failed folder creation from throwing.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream(file) << Format();
}

} // namespace Engine
