/*
 * Draws a small world offscreen so that a test can check single pixels. A test writes its SVG
 * files with WriteArt, adds objects to the world, calls Render, and then reads the capture through
 * Pixel; changes made after Render show only once it is called again. Near compares such a pixel
 * with an expected colour.
 */
#pragma once

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/OffscreenCapture.h"
#include "support/TempDir.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace Testing {

// A world whose only resources are files the test writes, drawn offscreen.
class DrawFixture {
public:
    explicit DrawFixture(int width = 200, int height = 200)
        : capture(width, height)
    {
        Engine::WorldSettings settings;
        settings.userDataDir = _user.Path();
        settings.dataRoots = { _data.Path() };
        world = std::make_unique<Engine::World>(std::move(settings));
        world->GetScenes().Register(0, "draw", [](Engine::World&, Engine::Scene&) {});
        world->GetScenes().LoadScene(0);
        world->FlushPending();
    }

    void WriteArt(const std::string& sprite, const std::string& svg)
    {
        const std::filesystem::path file = _data.Path() / "art" / (sprite + ".svg");
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so the file is closed at the end of this statement and
        // complete before a render can ask for it.
        std::ofstream(file) << svg;
    }

    void Render() { capture.Render(*world); }
    std::uint32_t Pixel(int x, int y) const { return capture.PixelAt(x, y); }

private:
    // Declared ahead of the world, because the constructor hands their paths to it and members are
    // destroyed in reverse order: the folders outlive the world.
    TempDir _user;
    TempDir _data;

public:
    Engine::OffscreenCapture capture;
    std::unique_ptr<Engine::World> world;
};

// Colours compared with a little room for anti-aliasing and rounding.
inline bool Near(std::uint32_t actual, std::uint32_t expected, int tolerance = 3)
{
    // Starting at 8 leaves out the lowest byte, which is alpha in these 0xRRGGBBAA values. With a
    // tolerance of 3, 0x4F4C4CFF matches 0x4C4C4CFF and 0x504C4CFF does not.
    for (int shift = 8; shift < 32; shift += 8) {
        const int a = static_cast<int>((actual >> shift) & 0xFFu);
        const int e = static_cast<int>((expected >> shift) & 0xFFu);
        if (a - e > tolerance || e - a > tolerance) {
            return false;
        }
    }
    return true;
}

} // namespace Testing
