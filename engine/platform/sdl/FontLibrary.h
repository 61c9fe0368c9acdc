#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace Engine {

class Preferences;

// The text fonts of one run: the language's font, and a fallback for strings the
// first cannot show (a Korean language name in an English run), each opened once per
// pixel size.
class FontLibrary {
public:
    struct Files {
        std::filesystem::path primary;
        std::filesystem::path fallback;
    };

    explicit FontLibrary(Files files);
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    // The fonts for the "Language" preference: 1 is English (a Latin font first),
    // anything else Korean (the Korean font first). The Korean font also covers Latin,
    // so it stands in when the Latin font is not installed; fatal when neither is.
    // A copy under "fonts/" of a resource root (an installed game's) comes before the
    // system's.
    static Files Choose(const Preferences& preferences, const std::vector<std::filesystem::path>& roots = {});

    // Whether some character of the UTF-8 `text` is missing from the primary font.
    bool NeedsFallback(std::string_view text);
    TTF_Font* Get(int pixelSize, bool fallback = false);
    const Files& GetFiles() const { return _files; }

private:
    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };

    Files _files;
    std::map<std::pair<int, bool>, std::unique_ptr<TTF_Font, FontCloser>> _fonts;
};

} // namespace Engine
