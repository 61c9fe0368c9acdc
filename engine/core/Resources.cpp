/*
 * Maps relative resource paths onto files under an ordered list of roots. Find does the search and
 * returns an empty path on a miss; Exists reports that quietly, while Resolve, and through it
 * ReadText and ReadBytes, calls Fatal.
 */
#include "engine/core/Resources.h"

#include "engine/core/Fatal.h"
#include "engine/core/FileSystem.h"

namespace Engine {

namespace {

// A resource path stays inside the roots: relative, and without "..".
bool IsSafe(const std::filesystem::path& path)
{
    if (path.empty() || path.is_absolute()) {
        return false;
    }
    // Compared part by part: "a/../b" is refused even though it would stay inside, while "a..b"
    // passes.
    for (const auto& part : path) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

} // namespace

Resources::Resources(std::vector<std::filesystem::path> roots)
    : _roots(std::move(roots))
{
}

std::filesystem::path Resources::Find(std::string_view path) const
{
    const std::filesystem::path relative(path);
    if (!IsSafe(relative)) {
        return {};
    }
    for (const auto& root : _roots) {
        auto candidate = root / relative;
        std::error_code ec;
        // The error_code overload makes a failed lookup count as a miss instead of throwing, so
        // the next root is tried. Directories don't match.
        if (std::filesystem::is_regular_file(candidate, ec)) {
            return candidate;
        }
    }
    return {};
}

bool Resources::Exists(std::string_view path) const
{
    return !Find(path).empty();
}

std::filesystem::path Resources::Resolve(std::string_view path) const
{
    auto found = Find(path);
    if (found.empty()) {
        Fatal("unknown resource '{}'", path);
    }
    return found;
}

std::string Resources::ReadText(std::string_view path) const
{
    auto file = Resolve(path);
    auto text = ReadFile(file);
    if (!text) {
        Fatal("cannot read resource '{}' ({})", path, file.string());
    }
    return std::move(*text);
}

std::vector<std::uint8_t> Resources::ReadBytes(std::string_view path) const
{
    auto text = ReadText(path);
    return { text.begin(), text.end() };
}

} // namespace Engine
