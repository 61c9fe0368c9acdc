/*
 * Boots the gallery scene and checks it in two ways: by the pixels of an offscreen render and by
 * the state of the objects in the scene. Pixel tests must render first, because the counting and
 * sampling helpers read whatever the capture last drew. State tests look objects up by path and
 * read their components, running frames where motion or clicks have to take effect. Pixel and
 * pointer positions are in the 1280 x 720 output, with y down from the top.
 */
#include "game/app/GalleryScene.h"

#include "engine/core/GameObject.h"
#include "engine/platform/sdl/OffscreenCapture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "game/app/Game.h"
#include "support/TestGame.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>

namespace {

// Compares red, green and blue, each within the tolerance. Colours are packed as RRGGBBAA, so
// starting at shift 8 skips the alpha byte. Against 0x121726FF with tolerance 2, a red of 0x14
// still passes and 0x15 fails.
bool Near(std::uint32_t actual, std::uint32_t expected, int tolerance)
{
    for (int shift = 8; shift < 32; shift += 8) {
        // Signed values, so that the difference below can go negative before its absolute value is
        // taken.
        const int a = static_cast<int>((actual >> shift) & 0xFFu);
        const int e = static_cast<int>((expected >> shift) & 0xFFu);
        if (std::abs(a - e) > tolerance) {
            return false;
        }
    }
    return true;
}

constexpr std::uint32_t Backdrop = 0x121726FF;
constexpr std::uint32_t Gold = 0xFFC04DFF;
constexpr std::uint32_t White = 0xFFFFFFFF;

// The gallery at 1280 x 720: the 1920 x 1080 reference canvas at two thirds.
class GalleryScene : public ::testing::Test {
protected:
    GalleryScene()
        : capture(1280, 720)
    {
        game.Game().Boot(App::GallerySceneIndex);
    }

    Engine::World& World() { return game.World(); }

    // Counts the pixels near a colour in a rectangle whose right and bottom edges are excluded:
    // 64, 13, 450, 67 covers 386 x 54 pixels.
    int Count(int left, int top, int right, int bottom, std::uint32_t colour, int tolerance)
    {
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                count += Near(capture.PixelAt(x, y), colour, tolerance) ? 1 : 0;
            }
        }
        return count;
    }

    // Eight hex digits in the same RRGGBBAA order as the constants, for failure messages.
    std::string Hex(int x, int y) { return fmt::format("{:08x}", capture.PixelAt(x, y)); }

    // Throws on a missing path, so callers can use the result without a null check; GoogleTest
    // reports the exception as a failure of that test, with the path in its message.
    Engine::GameObject& Find(const std::string& path)
    {
        Engine::GameObject* found = World().Find(path);
        if (!found) {
            throw std::runtime_error("no object " + path);
        }
        return *found;
    }

    Testing::TestGame game;
    Engine::OffscreenCapture capture;
};

TEST_F(GalleryScene, ScreenshotIsNotBlank)
{
    capture.Render(World());
    std::set<std::uint32_t> colours;
    // Every fourth pixel each way, 320 x 180 samples: a blank or flat picture would yield a
    // handful of colours at most.
    for (int y = 0; y < 720; y += 4) {
        for (int x = 0; x < 1280; x += 4) {
            colours.insert(capture.PixelAt(x, y));
        }
    }
    EXPECT_GT(colours.size(), 300u);
}

TEST_F(GalleryScene, TextRegionsHoldGlyphsInTheirColours)
{
    capture.Render(World());
    // The loose tolerance also admits some of the blended pixels at glyph edges; the thresholds
    // are lower bounds, not exact counts.
    EXPECT_GT(Count(64, 13, 450, 67, Gold, 40), 300) << "the sheet's title";
    EXPECT_GT(Count(77, 322, 251, 363, White, 40), 150) << "\"Veltrana\" in the text card";
    EXPECT_GT(Count(250, 322, 411, 363, Gold, 40), 150) << "the Korean line";
    // Same rectangle as the gold count above. Gold's blue is 0x4D against white's 0xFF, far beyond
    // the tolerance of 30, so gold glyphs cannot be counted as white.
    EXPECT_EQ(Count(250, 322, 411, 363, White, 30), 0) << "the Korean line is gold only";
}

TEST_F(GalleryScene, ImagesSpritesAndBackgroundWhereTheyBelong)
{
    capture.Render(World());
    EXPECT_TRUE(Near(capture.PixelAt(257, 173), 0xE0553DFF, 3)) << "first swatch " << Hex(257, 173);
    EXPECT_TRUE(Near(capture.PixelAt(892, 597), 0xFFE08AFF, 40)) << "world crest sprite " << Hex(892, 597);
    // Three points that no widget or sprite should cover. Naming the pair type in the first entry
    // lets the others be plain braces.
    for (auto [x, y] : { std::pair { 445, 275 }, { 640, 700 }, { 5, 5 } }) {
        EXPECT_TRUE(Near(capture.PixelAt(x, y), Backdrop, 2)) << x << "," << y << " " << Hex(x, y);
    }
}

TEST_F(GalleryScene, ShowsEveryWidgetKind)
{
    EXPECT_NE(Find("gallery/Canvas/Buttons/ButtonPlay").GetComponent<Engine::UI::Button>(), nullptr);
    EXPECT_FALSE(Find("gallery/Canvas/Buttons/ButtonLocked").GetComponent<Engine::UI::Button>()->GetInteractable());
    EXPECT_EQ(Find("gallery/Canvas/Grey/Crest2").GetComponent<Engine::UI::Image>()->GreyScale, 1.0f);
    EXPECT_EQ(
        Find("gallery/Canvas/Fills/Dial").GetComponent<Engine::UI::Image>()->Fill, Engine::UI::FillMethod::Radial);
    EXPECT_EQ(Find("gallery/Canvas/Texts/Korean").GetComponent<Engine::UI::Text>()->GetPlainText(), "벨트라나 전투");
    EXPECT_EQ(
        Find("gallery/Canvas/Texts/Runs").GetComponent<Engine::UI::Text>()->GetPlainText(), "Wins 12 / 40   Score +25");
    auto* list = Find("gallery/Canvas/Lists/List").GetComponent<Engine::UI::ScrollList>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetItemCount(), 30);
    // The first item must have a cell as soon as the scene is up, before any scrolling.
    EXPECT_NE(list->GetCellFor(0), nullptr);
}

TEST_F(GalleryScene, MotionRuns)
{
    // The coin is held by reference to see its later state, while the star's position and the
    // sprite name are copied, since they are the starting values to compare with.
    const auto& coin = *Find("gallery/Stage/Coin").GetComponent<Engine::SpriteRenderer>();
    const Engine::Vec2 starAt = Find("gallery/Stage/Star").GetTransform().GetPosition();
    const std::string firstFrame = coin.Sprite;

    for (int frame = 0; frame < 30; ++frame) {
        World().Frame(Engine::Clock::HeadlessFrame);
    }

    EXPECT_NE(coin.Sprite, firstFrame) << "the animator steps the sprite frames";
    EXPECT_GT(Find("gallery/Stage/Star").GetTransform().GetPosition().x, starAt.x) << "the tween moves the star";
    EXPECT_NE(Find("gallery/Canvas/Groups/Alpha").GetComponent<Engine::UI::Text>()->GetPlainText(), "Alpha 0.80")
        << "the canvas group fades";
    // No pixel is checked here; the test passes as long as the render completes.
    capture.Render(World()); // drawing a later frame still works with the swapped sprites
}

TEST_F(GalleryScene, PlayButtonCountsClicksAndTheLockedOneDoesNot)
{
    auto frame = [this] { World().Frame(Engine::Clock::HeadlessFrame); };
    // Press and release each get a frame of their own, so the button sees the pointer go down and
    // then up.
    auto click = [&](Engine::Vec2 at) {
        World().GetInput().PressPointer(at);
        frame();
        World().GetInput().ReleasePointer(at);
        frame();
    };
    const auto& counter = *Find("gallery/Canvas/Buttons/Counter").GetComponent<Engine::UI::Text>();
    // On the 1920 x 1080 reference canvas this is x 840, 574.5 down from the top, as each pixel
    // stands for 1.5 units.
    click({ 560.0f, 383.0f }); // the Play button at 1280 x 720
    click({ 560.0f, 383.0f });
    EXPECT_EQ(counter.GetPlainText(), "Clicks: 2");
    click({ 727.0f, 383.0f }); // the locked button
    // Still 2: the same click sequence on the locked button must leave the counter alone.
    EXPECT_EQ(counter.GetPlainText(), "Clicks: 2");
}

} // namespace
