/*
 * Renders small worlds into a 200 x 200 image and reads pixels back to check placing, mirroring,
 * turning, tinting, sorting and world texts. The WorldDraw fixture writes the art and sets up a
 * camera; a test then adds sprites, sets their fields, renders and compares colours. Pixel reads
 * the last rendered frame, so a changed sprite needs another render before it can be checked. The
 * parameterised classes derive from WorldDraw, so their cases start from the same art and camera.
 * The bucket test needs no world and checks the raster heights SpriteCache picks.
 */
#include "DrawFixture.h"
#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/platform/sdl/SpriteCache.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>

namespace {

using Engine::SpriteRenderer;
using Testing::Near;

// Colours are packed as 0xRRGGBBAA, red in the top byte, the same layout fixture.Pixel returns.
constexpr std::uint32_t Red = 0xFF0000FF;
constexpr std::uint32_t Blue = 0x0000FFFF;
constexpr std::uint32_t Green = 0x00FF00FF;
constexpr std::uint32_t Backdrop = 0x202020FF;

// Left half red, right half blue: shows position, size and flips at once.
const char* const SplitSquare = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">
<rect x="0" y="0" width="20" height="40" fill="#ff0000"/><rect x="20" y="0" width="20" height="40" fill="#0000ff"/></svg>)";
const char* const GreenSquare = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">
<rect x="0" y="0" width="40" height="40" fill="#00ff00"/></svg>)";

// 200 x 200 pixels over 10 world units: 20 pixels per unit, the origin at (100, 100).
class WorldDraw : public ::testing::Test {
protected:
    WorldDraw()
    {
        fixture.WriteArt("test/Split", SplitSquare);
        fixture.WriteArt("test/Green", GreenSquare);
        auto& camera = fixture.world->CreateObject("Camera").AddComponent<Engine::Camera>();
        // This is half the visible height: 5 units up and 5 down fill 200 pixels, which gives the
        // 20 pixels per unit the tests count with.
        camera.OrthographicSize = 5.0f;
        // Must stay equal to Backdrop, 0x20 in each colour channel, since some tests compare it
        // with no tolerance.
        camera.Background = { 0x20 / 255.0f, 0x20 / 255.0f, 0x20 / 255.0f, 1.0f };
    }

    // Adds an object with a 4 x 4 unit sprite, which reaches 40 pixels to each side of its centre.
    // The returned reference lets a test change the component between frames.
    SpriteRenderer& Sprite(const std::string& name, const std::string& art, Engine::Vec2 position)
    {
        Engine::GameObject& object = fixture.world->CreateObject(name);
        object.GetTransform().SetPosition(position);
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.Sprite = art;
        sprite.Size = { 4.0f, 4.0f }; // 80 pixels
        return sprite;
    }

    // Gives a pixel as eight hex digits for failure messages, so it can be compared with the
    // constants by eye.
    std::string At(int x, int y) { return fmt::format("{:08x}", fixture.Pixel(x, y)); }

    // GoogleTest builds a new WorldDraw for each test, so no objects or art carry over from one to
    // the next.
    Testing::DrawFixture fixture;
};

TEST_F(WorldDraw, PlacesAndSizesSpritesThroughTheCamera)
{
    Sprite("Split", "test/Split", { 2.0f, 1.0f }); // centre at (140, 80), covers 100..180 x 40..120
    fixture.Render();
    EXPECT_TRUE(Near(fixture.Pixel(110, 80), Red)) << At(110, 80);
    EXPECT_TRUE(Near(fixture.Pixel(170, 80), Blue)) << At(170, 80);
    // This point and the next lie three pixels inside the top and bottom edges, so a sprite drawn
    // too short fails here.
    EXPECT_TRUE(Near(fixture.Pixel(120, 43), Red)) << At(120, 43);
    EXPECT_TRUE(Near(fixture.Pixel(160, 117), Blue)) << At(160, 117);
    // The first four points lie five pixels outside the left, right, top and bottom edges, so a
    // sprite drawn too large or shifted fails here.
    for (auto [x, y] : { std::pair { 95, 80 }, { 185, 80 }, { 140, 35 }, { 140, 125 }, { 10, 190 } }) {
        EXPECT_TRUE(Near(fixture.Pixel(x, y), Backdrop)) << x << "," << y << " " << At(x, y);
    }
}

TEST_F(WorldDraw, AKeptBackdropShowsWhatDrawingItWouldAndFollowsAnyChange)
{
    // A backdrop layer under a lane sprite, drawn over several frames, then moved,
    // tinted and taken away: each frame must show it as it stands.
    SpriteRenderer& layer = Sprite("Layer", "test/Green", { -2.0f, 0.0f }); // 20..100 x 60..140
    layer.SortingLayer = -1;
    Sprite("Unit", "test/Split", { 0.0f, 0.0f }); // 60..140 x 60..140, drawn over the layer
    // x = 70 lies in the unit's red half, 60 to 100. While the layer stands at 20 to 100 it covers
    // that point too, so red there proves the unit is drawn over it.
    const auto expectLayerAt = [&](int x, std::uint32_t colour, const char* when) {
        EXPECT_TRUE(Near(fixture.Pixel(x, 100), colour)) << when << " at " << x << ": " << At(x, 100);
        EXPECT_TRUE(Near(fixture.Pixel(70, 100), Red)) << when << ": the lane draws over the backdrop";
    };
    // Nothing changes between these three frames, so each must look like the first. The names only
    // label failures.
    for (const char* frame : { "drawn", "kept", "copied" }) {
        fixture.Render();
        expectLayerAt(30, Green, frame);
        EXPECT_TRUE(Near(fixture.Pixel(150, 100), Backdrop)) << frame << ": " << At(150, 100);
    }
    layer.GetTransform().SetPosition({ 3.0f, 0.0f }); // 120..200
    fixture.Render();
    expectLayerAt(190, Green, "moved");
    EXPECT_TRUE(Near(fixture.Pixel(30, 100), Backdrop)) << "moved away: " << At(30, 100);
    // Draws the moved layer once more at rest, so the tint below changes a scene that has already
    // been shown unchanged.
    fixture.Render();
    layer.Tint = { 1.0f, 1.0f, 1.0f, 0.5f };
    fixture.Render();
    // Half of green over half of the backdrop: red and blue are 0x20 / 2 = 0x10, green is 255 / 2
    // + 16, about 0x90.
    expectLayerAt(190, 0x109010FF, "half faded");
    layer.SetEnabled(false);
    fixture.Render();
    // The second frame checks that the layer stays away once the scene without it has been drawn.
    fixture.Render();
    EXPECT_TRUE(Near(fixture.Pixel(190, 100), Backdrop)) << "taken away: " << At(190, 100);
}

TEST_F(WorldDraw, CameraPositionShiftsTheView)
{
    Sprite("Split", "test/Split", { 0.0f, 0.0f });
    // The sprite now covers 120 to 200. With an unmoved camera it would cover 60 to 140, and both
    // x = 130 and x = 110 would be blue.
    Engine::Camera::Main(*fixture.world)->GetTransform().SetPosition({ -3.0f, 0.0f }); // world 0 at screen x 160
    fixture.Render();
    EXPECT_TRUE(Near(fixture.Pixel(130, 100), Red)) << At(130, 100);
    EXPECT_TRUE(Near(fixture.Pixel(190, 100), Blue)) << At(190, 100);
    EXPECT_TRUE(Near(fixture.Pixel(110, 100), Backdrop)) << At(110, 100);
}

// left is the colour expected on the left half; the test takes the other of red and blue for the
// right half.
struct MirrorCase {
    const char* name;
    bool flipX;
    float scaleX;
    std::uint32_t left;
};

class WorldDrawMirror : public WorldDraw, public ::testing::WithParamInterface<MirrorCase> { };

TEST_P(WorldDrawMirror, FlipAndNegativeScaleMirror)
{
    const MirrorCase& c = GetParam();
    SpriteRenderer& sprite = Sprite("Split", "test/Split", { 0.0f, 0.0f });
    sprite.FlipX = c.flipX;
    sprite.GetTransform().SetLocalScale({ c.scaleX, 1.0f });
    fixture.Render();
    EXPECT_TRUE(Near(fixture.Pixel(75, 100), c.left)) << At(75, 100);
    EXPECT_TRUE(Near(fixture.Pixel(125, 100), c.left == Red ? Blue : Red)) << At(125, 100);
}

// Two mirrors cancel out: flipX with a scale of -1 shows red on the left again, as the plain case
// does.
INSTANTIATE_TEST_SUITE_P(Cases, WorldDrawMirror,
    ::testing::Values(MirrorCase { "plain", false, 1.0f, Red }, MirrorCase { "flip", true, 1.0f, Blue },
        MirrorCase { "negative_scale", false, -1.0f, Blue },
        MirrorCase { "flip_and_negative_scale", true, -1.0f, Red }),
    [](const ::testing::TestParamInfo<MirrorCase>& info) { return std::string(info.param.name); });

TEST_F(WorldDraw, AMirroredSpriteFlashesOnItsOwnMirroredShape)
{
    // The flash is laid over the mirrored drawing, not over the drawing unmirrored.
    SpriteRenderer& sprite = Sprite("Split", "test/Split", { 0.0f, 0.0f });
    sprite.FlipX = true;
    sprite.AddedTint = { 0.49f, 0.49f, 0.49f, 1.0f };
    fixture.Render();
    // The flip puts blue on the left. 0.49 * 255 is about 0x7D, added to each channel: red and
    // green rise from 0 to 0x7D, while blue is already full and stays 0xFF.
    EXPECT_TRUE(Near(fixture.Pixel(75, 100), 0x7D7DFFFF)) << At(75, 100);
    EXPECT_TRUE(Near(fixture.Pixel(125, 100), 0xFF7D7DFF)) << At(125, 100);
    EXPECT_TRUE(Near(fixture.Pixel(30, 100), Backdrop)) << "the flash stays inside the sprite";
}

TEST_F(WorldDraw, ATurnUnderAMirrorTurnsTheMirroredWay)
{
    // A part turned a quarter counter-clockwise on a unit that faces left: unmirrored its
    // left (red) half would go to the bottom, and a mirror keeps it at the bottom.
    Engine::GameObject& unit = fixture.world->CreateObject("Unit");
    unit.GetTransform().SetLocalScale({ -1.0f, 1.0f });
    SpriteRenderer& part = Sprite("Part", "test/Split", { 0.0f, 0.0f });
    part.GetGameObject().SetParent(&unit);
    // The mirror reverses the sense of the turn on screen. Mirroring the picture and still turning
    // it counter-clockwise would take blue, then on its left, to the bottom; the mirrored picture
    // has to turn clockwise, which takes red there from the right.
    part.GetTransform().SetLocalRotation(90.0f);
    fixture.Render();
    // Screen y runs down, so 125 is below the centre and 75 above it.
    EXPECT_TRUE(Near(fixture.Pixel(100, 125), Red)) << At(100, 125);
    EXPECT_TRUE(Near(fixture.Pixel(100, 75), Blue)) << At(100, 75);
}

struct TintCase {
    const char* name;
    Engine::Color tint;
    Engine::Color added;
    std::uint32_t expected; // of the red half
};

class WorldDrawTint : public WorldDraw, public ::testing::WithParamInterface<TintCase> { };

TEST_P(WorldDrawTint, TintMultipliesAndAddedTintAdds)
{
    const TintCase& c = GetParam();
    SpriteRenderer& sprite = Sprite("Split", "test/Split", { 0.0f, 0.0f });
    sprite.Tint = c.tint;
    sprite.AddedTint = c.added;
    fixture.Render();
    EXPECT_TRUE(Near(fixture.Pixel(75, 100), c.expected)) << At(75, 100);
}

// The tint multiplies first, then the added tint is added, and alpha blends the result with the
// backdrop. For flash_under_half_alpha, green is 0x7D / 2 + 0x20 / 2 = 62.5 + 16, about 0x4E. For
// red_flash_on_a_tint, red is 0x80 + 0x7D = 0xFD; adding before multiplying would give about 0x80
// instead.
INSTANTIATE_TEST_SUITE_P(Cases, WorldDrawTint,
    ::testing::Values(TintCase { "untouched", { 1, 1, 1, 1 }, { 0, 0, 0, 1 }, Red },
        TintCase { "tint_halves_red", { 0.5f, 1, 1, 1 }, { 0, 0, 0, 1 }, 0x800000FF },
        // The hit flash: (0.49, 0.49, 0.49) added to red.
        TintCase { "flash_adds_grey", { 1, 1, 1, 1 }, { 0.49f, 0.49f, 0.49f, 1 }, 0xFF7D7DFF },
        TintCase { "half_alpha_blends_with_backdrop", { 1, 1, 1, 0.5f }, { 0, 0, 0, 1 }, 0x8F1010FF },
        // A flashed sprite fading in: the flashed colours blend with the backdrop.
        TintCase { "flash_under_half_alpha", { 1, 1, 1, 0.5f }, { 0.49f, 0.49f, 0.49f, 1 }, 0x8F4E4EFF },
        // A coloured flash on a tinted sprite is added over it.
        TintCase { "red_flash_on_a_tint", { 0.5f, 1, 1, 1 }, { 0.49f, 0, 0, 1 }, 0xFD0000FF }),
    [](const ::testing::TestParamInfo<TintCase>& info) { return std::string(info.param.name); });

// A sprite turned counter-clockwise in the world: the software renderer turns it by
// hand, and its halves must land where the turn takes them, mirrored, tinted and
// flashed as an upright sprite is.
struct TurnCase {
    const char* name;
    float degrees;
    bool flipX;
    Engine::Color tint;
    Engine::Color added;
    // The colours one unit from the centre along the turned x axis, and back from it.
    std::uint32_t towardsTurn;
    std::uint32_t awayFromTurn;
};

class WorldDrawTurn : public WorldDraw, public ::testing::WithParamInterface<TurnCase> { };

TEST_P(WorldDrawTurn, TurnedHalvesLandWhereTheTurnTakesThem)
{
    const TurnCase& c = GetParam();
    SpriteRenderer& sprite = Sprite("Split", "test/Split", { 0.0f, 0.0f });
    sprite.FlipX = c.flipX;
    sprite.Tint = c.tint;
    sprite.AddedTint = c.added;
    sprite.GetTransform().SetLocalRotation(c.degrees);
    fixture.Render();
    const float radians = c.degrees * std::numbers::pi_v<float> / 180.0f;
    // One world unit is 20 pixels; screen y runs down.
    const auto at = [&](float along) {
        return std::pair { static_cast<int>(std::lround(100.0f + along * 20.0f * std::cos(radians))),
            static_cast<int>(std::lround(100.0f - along * 20.0f * std::sin(radians))) };
    };
    const auto [x, y] = at(1.0f);
    EXPECT_TRUE(Near(fixture.Pixel(x, y), c.towardsTurn)) << At(x, y);
    const auto [ox, oy] = at(-1.0f);
    EXPECT_TRUE(Near(fixture.Pixel(ox, oy), c.awayFromTurn)) << At(ox, oy);
    // Beyond the turned square's corners nothing is drawn.
    const auto [fx, fy] = at(3.0f);
    EXPECT_TRUE(Near(fixture.Pixel(fx, fy), Backdrop)) << At(fx, fy);
}

// The tinted and flashed cases are flipped, which puts red on the side towards the turn. The tint
// halves red only, so the blue half keeps its colour there.
INSTANTIATE_TEST_SUITE_P(Cases, WorldDrawTurn,
    ::testing::Values(TurnCase { "thirty", 30.0f, false, { 1, 1, 1, 1 }, { 0, 0, 0, 1 }, Blue, Red },
        TurnCase { "back_forty_five", -45.0f, false, { 1, 1, 1, 1 }, { 0, 0, 0, 1 }, Blue, Red },
        TurnCase { "past_a_half_turn", 200.0f, false, { 1, 1, 1, 1 }, { 0, 0, 0, 1 }, Blue, Red },
        TurnCase { "flipped_then_turned", 60.0f, true, { 1, 1, 1, 1 }, { 0, 0, 0, 1 }, Red, Blue },
        TurnCase { "tinted", 30.0f, true, { 0.5f, 1, 1, 1 }, { 0, 0, 0, 1 }, 0x800000FF, Blue },
        TurnCase { "flashed", 30.0f, true, { 1, 1, 1, 1 }, { 0.49f, 0.49f, 0.49f, 1 }, 0xFF7D7DFF, 0x7D7DFFFF }),
    [](const ::testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.name); });

// One world goes through three stages, each overriding the order the stage before it gave.
TEST_F(WorldDraw, LaterInSortOrderDrawsOnTop)
{
    SpriteRenderer& green = Sprite("Green", "test/Green", { 0.0f, 0.0f });
    SpriteRenderer& split = Sprite("Split", "test/Split", { 0.0f, 0.0f });
    fixture.Render();
    EXPECT_TRUE(Near(fixture.Pixel(75, 100), Red)) << "tree order: the later sprite is on top";

    green.SortingOrder = 1;
    fixture.Render();
    EXPECT_TRUE(Near(fixture.Pixel(75, 100), Green)) << At(75, 100);

    // The split sprite's own order is still 0; it is the group's 2 that beats the green sprite's
    // 1.
    split.GetGameObject().AddComponent<Engine::SortingGroup>().SortingOrder = 2;
    fixture.Render();
    EXPECT_TRUE(Near(fixture.Pixel(75, 100), Red)) << "the group lifts its subtree above";
}

TEST_F(WorldDraw, NothingButTheBackdropWithoutSprites)
{
    fixture.Render();
    for (auto [x, y] : { std::pair { 0, 0 }, { 100, 100 }, { 199, 199 } }) {
        // A tolerance of 0 asks for the exact background colour, at two opposite corners and in
        // the middle.
        EXPECT_TRUE(Near(fixture.Pixel(x, y), Backdrop, 0)) << At(x, y);
    }
}

TEST_F(WorldDraw, MissingSpriteFileIsFatalNamingThePath)
{
    // Stays outside the try block: naming art that has no file must not fail until the sprite is
    // drawn.
    Sprite("Ghost", "Sprites/Characters/Nobody", { 0.0f, 0.0f });
    try {
        fixture.Render();
        FAIL() << "drawing a sprite without a file must fail";
    } catch (const Engine::FatalError& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("Sprites/Characters/Nobody"));
    }
}

// A long upright filler off the screen is skipped, though its half-diagonal reaches in;
// turned across the screen, the same sprite is drawn.
TEST_F(WorldDraw, AnUprightSpriteOffTheScreenIsNotDrawnATurnedOneAcrossItIs)
{
    SpriteRenderer& filler = Sprite("Filler", "test/Green", { 0.0f, -8.0f });
    filler.Size = { 60.0f, 4.0f }; // covers y -10 to -6; the screen shows -5 to 5
    // Uses capture.Render directly because it reports how many sprites were drawn. The pixel alone
    // could not tell a skipped sprite from one drawn off the screen.
    EXPECT_EQ(fixture.capture.Render(*fixture.world).sprites, 0);
    EXPECT_TRUE(Near(fixture.Pixel(100, 199), Backdrop, 0)) << At(100, 199);
    // The turn swaps the extents: the filler now covers x -2 to 2 and y -38 to 22, right across
    // the screen, including the bottom row read below.
    filler.GetTransform().SetLocalRotation(90.0f);
    EXPECT_EQ(fixture.capture.Render(*fixture.world).sprites, 1);
    EXPECT_TRUE(Near(fixture.Pixel(100, 199), Green)) << At(100, 199);
}

TEST(SpriteBuckets, HoldTheSizeWithoutGrowingMuch)
{
    int previous = 0;
    // Stops at 2048 because BucketHeight is capped there, and a greater height would no longer fit
    // its bucket.
    for (float height = 1.0f; height <= 2048.0f; height += 7.0f) {
        const int bucket = Engine::SpriteCache::BucketHeight(height);
        EXPECT_GE(bucket, height);
        EXPECT_GE(bucket, previous) << "buckets grow with the size";
        // Small heights are left out of the upper bound, so a tiny size may round up by more than
        // a fifth. At 100 the bucket may be at most 121.
        if (height > 16.0f) {
            EXPECT_LE(bucket, height * 1.2f + 1.0f) << height;
        }
        previous = bucket;
    }
    EXPECT_EQ(Engine::SpriteCache::BucketHeight(10000.0f), 2048) << "capped";
    EXPECT_EQ(Engine::SpriteCache::BucketHeight(100.0f), Engine::SpriteCache::BucketHeight(101.0f))
        << "nearby stretched sizes share a raster";
}

} // namespace

namespace {

// Pixels brighter than the backdrop in a box, counted on the red channel.
int BrightPixels(Testing::DrawFixture& fixture, int left, int top, int right, int bottom)
{
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            // The shift leaves the red byte. The backdrop has 0x20 there and the green sprite 0,
            // so of what the test below draws only the white text counts.
            count += (fixture.Pixel(x, y) >> 24) > 0x80 ? 1 : 0;
        }
    }
    return count;
}

TEST_F(WorldDraw, WorldTextsAreCentredOnTheirObjectAboveSprites)
{
    Sprite("Under", "test/Green", { -3.0f, 0.0f }); // covers 0..80 x 60..140
    Engine::GameObject& label = fixture.world->CreateObject("Label");
    label.GetTransform().SetPosition({ -3.0f, 0.0f }); // (40, 100) on screen
    auto& text = label.AddComponent<Engine::WorldText>();
    text.Text = "88";
    text.Colour = { 1.0f, 1.0f, 1.0f, 1.0f };
    text.Height = 1.5f; // 30 pixels
    fixture.Render();

    // The box is 30 x 30 pixels around (40, 100). More than 40 bright ones of 900 are enough, so
    // the check does not hang on exact glyph shapes.
    EXPECT_GT(BrightPixels(fixture, 25, 85, 55, 115), 40) << "the digits stand around the object's point";
    // This box spans the sprite's right edge at x = 80, so it would catch bright text over the
    // sprite and over the backdrop.
    EXPECT_EQ(BrightPixels(fixture, 60, 60, 100, 140), 0) << "nothing of the text reaches this far";
    EXPECT_TRUE(Near(fixture.Pixel(75, 65), Green)) << "the sprite still shows outside the text";

    text.Text.clear();
    fixture.Render();
    EXPECT_EQ(BrightPixels(fixture, 25, 85, 55, 115), 0) << "an empty text draws nothing";
}

} // namespace
