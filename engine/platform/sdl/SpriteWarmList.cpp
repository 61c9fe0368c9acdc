/*
 * Reads and writes a plain text list of sprite textures. Read walks the text line by line, takes
 * three numbers off the front of each with NextNumber and keeps what is left as the sprite path.
 * Write puts out the same four fields in the same order, so the two must change together.
 */
#include "engine/platform/sdl/SpriteWarmList.h"

#include "engine/core/FileSystem.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <charconv>
#include <string_view>

namespace Engine {

namespace {

// Read drops any variant number above this one, so an enumerator numbered after MirroredSilhouette
// would be written but not read back until this changes.
constexpr int MostVariant = static_cast<int>(SpriteVariant::MirroredSilhouette);

// The next number of `line` from `at`, then past one space.
bool NextNumber(std::string_view line, std::size_t& at, int& number)
{
    const char* begin = line.data() + at;
    const char* end = line.data() + line.size();
    const auto [stop, error] = std::from_chars(begin, end, number);
    // A number has to end in a space, so "12" at the end of a line or "12x" fails, and `at` then
    // stays where it was.
    if (error != std::errc() || stop == end || *stop != ' ') {
        return false;
    }
    at = static_cast<std::size_t>(stop - line.data()) + 1;
    return true;
}

} // namespace

std::vector<SpriteKey> SpriteWarmList::Read(const std::filesystem::path& file)
{
    std::vector<SpriteKey> keys;
    const std::optional<std::string> text = ReadFile(file);
    if (!text) {
        return keys;
    }
    std::string_view rest = *text;
    // The limit counts accepted keys, so damaged lines do not use it up.
    while (!rest.empty() && keys.size() < MostLines) {
        const std::size_t newline = rest.find('\n');
        const std::string_view line = rest.substr(0, newline);
        rest = newline == std::string_view::npos ? std::string_view() : rest.substr(newline + 1);
        SpriteKey key;
        int variant = 0;
        std::size_t at = 0;
        // For "64 32 0 ui/a.png" `at` moves through 3 and 6 to 8, where the path starts. The path
        // runs to the end of the line and may hold spaces. The variant is checked here because the
        // cast below would accept any number.
        if (!NextNumber(line, at, key.Width) || !NextNumber(line, at, key.Height) || !NextNumber(line, at, variant)
            || variant < 0 || variant > MostVariant || at >= line.size()) {
            continue;
        }
        key.Variant = static_cast<SpriteVariant>(variant);
        key.Sprite = line.substr(at);
        // Only a path below the art folder, as the game's sprites are.
        if (key.Sprite.starts_with('/') || key.Sprite.find("..") != std::string::npos) {
            continue;
        }
        keys.push_back(std::move(key));
    }
    return keys;
}

void SpriteWarmList::Write(const std::filesystem::path& file, const std::vector<SpriteKey>& keys)
{
    std::string text;
    for (std::size_t i = 0; i < keys.size() && i < MostLines; ++i) {
        const SpriteKey& key = keys[i];
        text += fmt::format("{} {} {} {}\n", key.Width, key.Height, static_cast<int>(key.Variant), key.Sprite);
    }
    if (const auto failure = WriteFileAtomically(file, text)) {
        spdlog::warn("cannot keep the list of first textures in {}: {}", file.string(), *failure);
    }
}

} // namespace Engine
