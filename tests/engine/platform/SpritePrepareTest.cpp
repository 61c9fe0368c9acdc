#include "engine/core/Resources.h"
#include "engine/platform/sdl/SdlHandles.h"
#include "engine/platform/sdl/SpriteCache.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::SpriteKey;
using Engine::SpriteVariant;

const char* const Stripes = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">
<rect x="0" y="0" width="10" height="20" fill="#ff0000"/><rect x="10" y="0" width="30" height="10" fill="#00ff00"/></svg>)";

// Sprite caches on a software renderer over a 64 x 64 surface, with one drawing.
class SpritePrepare : public testing::Test {
protected:
    SpritePrepare()
    {
        std::filesystem::create_directories(_data.Path() / "art/test");
        std::ofstream(_data.Path() / "art/test/Stripes.svg") << Stripes;
    }
    ~SpritePrepare() override { SDL_DestroyRenderer(renderer); }

    // The pixels of `texture` drawn at its own size onto the cleared surface.
    std::vector<std::uint32_t> Drawn(const Engine::SpriteTexture& texture)
    {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        const SDL_Rect target { 0, 0, texture.width, texture.height };
        SDL_RenderCopy(renderer, texture.texture, nullptr, &target);
        const auto* pixels = static_cast<const std::uint32_t*>(surface->pixels);
        return { pixels, pixels + surface->w * surface->h };
    }

    Testing::TempDir _data;
    Engine::Resources resources { { _data.Path() } };
    Engine::SurfacePtr surface { SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32) };
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
};

// A prepared texture is the one a draw would have made; what no longer has a file is
// skipped, and what was prepared but not asked for costs nothing once dropped.
TEST_F(SpritePrepare, PreparedTexturesAreTheOnesDrawsMake)
{
    ASSERT_NE(renderer, nullptr);
    struct Ask {
        SDL_FPoint pixels;
        SpriteVariant variant;
    };
    const Ask asks[] = { { { 40, 20 }, SpriteVariant::Normal }, { { 40, 20 }, SpriteVariant::Grey },
        { { 30, 30 }, SpriteVariant::Mirrored }, { { 16, 16 }, SpriteVariant::Silhouette } };

    // A run draws; the next start prepares what it made first.
    Engine::SpriteCache earlier(renderer, resources);
    std::vector<std::vector<std::uint32_t>> expected;
    for (const Ask& ask : asks) {
        expected.push_back(Drawn(earlier.Get("test/Stripes", ask.pixels, ask.variant)));
    }
    std::vector<SpriteKey> keys = earlier.FirstMade();
    ASSERT_EQ(keys.size(), std::size(asks));
    keys.push_back({ "test/Gone", 0, 20, SpriteVariant::Normal });
    keys.push_back({ "test/Stripes", 0, 4000, SpriteVariant::Normal });
    keys.push_back({ "test/Stripes", 0, 57, SpriteVariant::Normal }); // prepared, never asked for

    Engine::SpriteCache prepared(renderer, resources);
    prepared.Prepare(keys);
    for (std::size_t i = 0; i < std::size(asks); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Drawn(prepared.Get("test/Stripes", asks[i].pixels, asks[i].variant)), expected[i]);
    }
    prepared.DropPrepared();
    const Engine::SpriteTexture later = prepared.Get("test/Stripes", { 114, 57 });
    EXPECT_EQ(later.height, 57);
    EXPECT_EQ(later.width, 114);
    ASSERT_EQ(prepared.FirstMade().size(), std::size(asks) + 1);
    for (std::size_t i = 0; i < std::size(asks); ++i) {
        EXPECT_EQ(prepared.FirstMade()[i].Height, keys[i].Height);
        EXPECT_EQ(prepared.FirstMade()[i].Width, keys[i].Width);
        EXPECT_EQ(prepared.FirstMade()[i].Variant, keys[i].Variant);
    }
}

} // namespace
