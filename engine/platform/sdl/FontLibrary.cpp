#include "engine/platform/sdl/FontLibrary.h"

#include "engine/core/Fatal.h"
#include "engine/core/Preferences.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>

namespace Engine {

namespace {

const std::filesystem::path KoreanFont = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";
const std::filesystem::path LatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

constexpr int SmallestSize = 4;
constexpr int LargestSize = 512;

} // namespace

void FontLibrary::FontCloser::operator()(TTF_Font* font) const { TTF_CloseFont(font); }

FontLibrary::FontLibrary(std::filesystem::path file) : _file(std::move(file)) {}

FontLibrary::~FontLibrary() = default;

std::filesystem::path FontLibrary::ChooseFile(const Preferences& preferences)
{
    const bool english = preferences.GetInt("Language", 0) == 1;
    const std::array<std::filesystem::path, 2> choices = english ? std::array{LatinFont, KoreanFont}
                                                                 : std::array{KoreanFont, LatinFont};
    for (const auto& file : choices) {
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) {
            return file;
        }
    }
    Fatal("no text font: neither {} nor {} is installed", choices[0].string(), choices[1].string());
}

TTF_Font* FontLibrary::Get(int pixelSize)
{
    const int size = std::clamp(pixelSize, SmallestSize, LargestSize);
    if (auto found = _fonts.find(size); found != _fonts.end()) {
        return found->second.get();
    }
    TTF_Font* font = TTF_OpenFont(_file.string().c_str(), size);
    if (!font) {
        Fatal("cannot open font '{}' at {} px: {}", _file.string(), size, TTF_GetError());
    }
    return _fonts.emplace(size, std::unique_ptr<TTF_Font, FontCloser>(font)).first->second.get();
}

} // namespace Engine
