#pragma once

#include "engine/platform/sdl/SpriteCache.h"

#include <filesystem>
#include <vector>

namespace Engine {

// The textures a run made first, kept in a file so the next start can prepare them
// before its first frames ask (SpriteCache::Prepare). One texture a line: width,
// height, variant number, sprite path. A missing or damaged file, or a damaged line,
// only leaves textures out: they are then made when drawn, as without a list.
class SpriteWarmList {
public:
    static constexpr std::size_t MostLines = SpriteCache::FirstMadeKept;

    static std::vector<SpriteKey> Read(const std::filesystem::path& file);
    // Replaces the file; a failed write leaves the old one (or none).
    static void Write(const std::filesystem::path& file, const std::vector<SpriteKey>& keys);
};

} // namespace Engine
