/*
 * Picks a primary and a fallback font file from the language and what is installed, then opens
 * fonts on demand and caches them by size and file choice. Choose supplies the files for the
 * constructor; NeedsFallback tells a caller which flag to hand to Get.
 */
#include "engine/platform/sdl/FontLibrary.h"

#include "engine/core/Fatal.h"
#include "engine/core/Preferences.h"
#include "engine/platform/sdl/Utf8.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <vector>

namespace Engine {

namespace {

const std::filesystem::path KoreanFont = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";
const std::filesystem::path LatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

constexpr int SmallestSize = 4;
constexpr int LargestSize = 512;

bool Installed(const std::filesystem::path& file)
{
    // With an error code, a path that cannot be examined counts as not installed instead of
    // throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

// A font's copy under "fonts/" of the first resource root that has one, else the
// system's file.
std::filesystem::path Locate(const std::filesystem::path& systemFile, const std::vector<std::filesystem::path>& roots)
{
    for (const auto& root : roots) {
        if (auto copy = root / "fonts" / systemFile.filename(); Installed(copy)) {
            return copy;
        }
    }
    return systemFile;
}

} // namespace

// Runs when the cache is destroyed, which must happen before SDL_ttf is shut down.
void FontLibrary::FontCloser::operator()(TTF_Font* font) const
{
    TTF_CloseFont(font);
}

FontLibrary::FontLibrary(Files files)
    : _files(std::move(files))
{
}

FontLibrary::~FontLibrary() = default;

// With both fonts installed, English gives Latin and then Korean, while Korean gives the Korean
// file twice. With one installed, that file fills both places.
FontLibrary::Files FontLibrary::Choose(const Preferences& preferences, const std::vector<std::filesystem::path>& roots)
{
    const bool english = preferences.GetInt("Language", 0) == 1;
    const std::filesystem::path korean = Locate(KoreanFont, roots);
    const std::filesystem::path latin = Locate(LatinFont, roots);
    std::vector<std::filesystem::path> installed;
    for (const auto& file : english ? std::array { latin, korean } : std::array { korean, latin }) {
        if (Installed(file)) {
            installed.push_back(file);
        }
    }
    if (installed.empty()) {
        Fatal("no text font: neither {} nor {} is installed", KoreanFont.string(), LatinFont.string());
    }
    // Only the Korean font can stand in for the other; the Latin font lacks Hangul.
    return { installed.front(), installed.front() == latin && installed.size() > 1 ? installed[1] : installed.front() };
}

bool FontLibrary::NeedsFallback(std::string_view text)
{
    if (_files.fallback == _files.primary) {
        return false;
    }
    TTF_Font* font = Get(16);
    // The loop has no step of its own: it relies on NextCodePoint to move `at` forward.
    for (std::size_t at = 0; at < text.size();) {
        const char32_t point = NextCodePoint(text, at);
        // Spaces and control characters up to 0x20 are passed over, so a line break does not force
        // the fallback.
        if (point > 0x20 && !TTF_GlyphIsProvided32(font, static_cast<Uint32>(point))) {
            return true;
        }
    }
    return false;
}

TTF_Font* FontLibrary::Get(int pixelSize, bool fallback)
{
    const int size = std::clamp(pixelSize, SmallestSize, LargestSize);
    // The flag drops to false when both files are the same, so that font is not opened twice at
    // one size.
    const std::pair key { size, fallback && _files.fallback != _files.primary };
    if (auto found = _fonts.find(key); found != _fonts.end()) {
        return found->second.get();
    }
    const std::filesystem::path& file = key.second ? _files.fallback : _files.primary;
    TTF_Font* font = TTF_OpenFont(file.string().c_str(), size);
    if (!font) {
        Fatal("cannot open font '{}' at {} px: {}", file.string(), size, TTF_GetError());
    }
    // The map keeps ownership: callers must not close the font, and the pointer lasts as long as
    // this library.
    return _fonts.emplace(key, std::unique_ptr<TTF_Font, FontCloser>(font)).first->second.get();
}

} // namespace Engine
