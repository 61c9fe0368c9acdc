// Renders the game's icon as a square PNG of one size, for the desktop's icon theme.
// An SVG is drawn at that size; a PNG is scaled to it.

#include <CLI/CLI.hpp>
#include <SDL.h>
#include <SDL_image.h>

#include <iostream>
#include <memory>
#include <string>

namespace {

// With this deleter, Surface frees its SDL surface on each return path of Render, including the
// failed ones.
struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Surface Render(const std::string& input, int size)
{
    SDL_RWops* stream = SDL_RWFromFile(input.c_str(), "rb");
    if (stream == nullptr) {
        return nullptr;
    }
    // The suffix test is case-sensitive: "icon.svg" is drawn as vector art, while "icon.SVG" goes
    // to the general loader below.
    if (input.ends_with(".svg")) {
        Surface drawn(IMG_LoadSizedSVG_RW(stream, size, size));
        // The SVG loader leaves the stream open, so it is closed here. IMG_Load_RW below gets 1 as
        // its second argument and closes the stream itself, even when loading fails.
        SDL_RWclose(stream);
        return drawn;
    }
    Surface loaded(IMG_Load_RW(stream, 1));
    if (!loaded) {
        return nullptr;
    }
    // The stretch works only between surfaces of one 32-bit format, so the loaded pixels are
    // converted first to the format of the target.
    Surface source(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    Surface scaled(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32));
    // Null rectangles mean the whole surface, so a 200x100 PNG is stretched to fill the square,
    // not padded.
    if (!source || !scaled || SDL_SoftStretchLinear(source.get(), nullptr, scaled.get(), nullptr) != 0) {
        return nullptr;
    }
    return scaled;
}

} // namespace

int main(int argc, char** argv)
{
    std::string input;
    std::string output;
    int size = 0;
    CLI::App cli { "veltrana-icon: the game's icon as a PNG of one size" };
    cli.add_option("--input", input, "the icon, an .svg or a .png")->required()->check(CLI::ExistingFile);
    cli.add_option("--size", size, "width and height in pixels")->required()->check(CLI::Range(8, 1024));
    cli.add_option("--output", output, "the PNG to write")->required();
    CLI11_PARSE(cli, argc, argv);

    const Surface icon = Render(input, size);
    if (!icon) {
        std::cerr << "veltrana-icon: cannot read " << input << ": " << SDL_GetError() << '\n';
        return 1;
    }
    if (IMG_SavePNG(icon.get(), output.c_str()) != 0) {
        std::cerr << "veltrana-icon: cannot write " << output << ": " << SDL_GetError() << '\n';
        return 1;
    }
    return 0;
}
