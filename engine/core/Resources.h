#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Read-only game resources by path relative to the data roots, e.g.
// "templates/LevelUpPopup.tmpl" or "Excel/Hero". Roots are searched in order: the
// build's generated data first, then the source data folder.
class Resources {
public:
    explicit Resources(std::vector<std::filesystem::path> roots);

    // The file for `path`; fatal (naming the path) when no root has it or when the
    // path tries to leave the roots.
    std::filesystem::path Resolve(std::string_view path) const;
    bool Exists(std::string_view path) const;

    std::string ReadText(std::string_view path) const;
    std::vector<std::uint8_t> ReadBytes(std::string_view path) const;

    const std::vector<std::filesystem::path>& Roots() const { return _roots; }

private:
    std::filesystem::path Find(std::string_view path) const;

    std::vector<std::filesystem::path> _roots;
};

} // namespace Engine
