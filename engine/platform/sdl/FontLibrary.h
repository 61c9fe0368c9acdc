#pragma once

#include <filesystem>
#include <map>
#include <memory>

typedef struct _TTF_Font TTF_Font;

namespace Engine {

class Preferences;

// The run's text font, opened once per pixel size.
class FontLibrary {
public:
    explicit FontLibrary(std::filesystem::path file);
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    // The font for the "Language" preference: 1 is English (a Latin font), anything
    // else Korean. The Korean font also covers Latin, so it stands in when the Latin
    // font is not installed; fatal when neither is.
    static std::filesystem::path ChooseFile(const Preferences& preferences);

    TTF_Font* Get(int pixelSize);
    const std::filesystem::path& File() const { return _file; }

private:
    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };

    std::filesystem::path _file;
    std::map<int, std::unique_ptr<TTF_Font, FontCloser>> _fonts;
};

} // namespace Engine
