/*
 * Checks the pixel size chosen to fit a text into a box. The wanted size is the font size times
 * the canvas and text scales; a box too small for it brings the size down, and if the text still
 * does not fit at the smallest size, the result says so. The fixture builds fonts, text cache and
 * fitter, each on the one before.
 */
#include "engine/platform/sdl/TextFit.h"

#include "engine/core/Preferences.h"
#include "engine/platform/sdl/FontLibrary.h"
#include "engine/platform/sdl/SdlLibrary.h"
#include "engine/platform/sdl/TextCache.h"
#include "engine/ui/Text.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

struct FitCase {
    const char* name;
    const char* text;
    bool wrap;
    float width; // the box, in pixels at a canvas scale of 1
    float height;
    float textScale;
    int pixelSize; // what it is drawn at; 0 for "between the written size and the wanted"
    bool fits;
};

class TextFitting : public testing::TestWithParam<FitCase> {
protected:
    // The text cache gets null as its first argument, as these tests only ask for sizes and draw
    // nothing.
    TextFitting()
        : _fonts(Engine::FontLibrary::Choose(Engine::Preferences(_user.Path() / "prefs.json")))
        , _texts(nullptr, _fonts)
        , _fit(_texts)
    {
    }

    // The order of these members matters: SDL and the folder must exist before the fonts are
    // chosen and opened, and the cache and fitter are built from the members above them.
    Engine::SdlLibrary _sdl { false };
    Testing::TempDir _user;
    Engine::FontLibrary _fonts;
    Engine::TextCache _texts;
    Engine::TextFit _fit;
};

TEST_P(TextFitting, GrowsWithTheScaleAndShrinksOnlyWhereTheBoxIsTooSmall)
{
    const FitCase& c = GetParam();
    Engine::UI::Text text;
    text.FontSize = 40.0f;
    text.Wrap = c.wrap;
    text.SetText(c.text);
    const Engine::UI::Rect box { { 10, 10 }, { 10 + c.width, 10 + c.height } };
    const Engine::FittedText fitted = _fit.Fit(text, box, 1.0f, c.textScale);
    EXPECT_EQ(c.fits, fitted.fits);
    // The written size is 40, so a text scale of 1.5 wants 60. The case with 0 accepts 40 to 59,
    // because the exact result depends on the widths of the glyphs.
    if (c.pixelSize > 0) {
        EXPECT_EQ(c.pixelSize, fitted.pixelSize);
    } else {
        EXPECT_GE(fitted.pixelSize, 40);
        EXPECT_LT(fitted.pixelSize, 60);
    }
    // The same question asked again must give the same size, whether it is worked out anew or
    // remembered.
    EXPECT_EQ(fitted.pixelSize, _fit.Fit(text, box, 1.0f, c.textScale).pixelSize) << "the kept size";
}

// The wrapped text keeps all 60 pixels in a narrow box because it can use the height of 700. The
// last case goes below the written 40, stops at 24 and reports that it does not fit.
INSTANTIATE_TEST_SUITE_P(Boxes, TextFitting,
    testing::Values(FitCase { "RoomyBoxTakesTheWholeScale", "Play", false, 600, 200, 1.5f, 60, true },
        FitCase { "WrittenSizeWhenUnscaled", "Play", false, 600, 200, 1.0f, 40, true },
        FitCase { "NarrowBoxShrinksBackToward", "Settings and more", false, 380, 200, 1.5f, 0, true },
        FitCase { "WrappingUsesTheHeight", "one two three four five six", true, 260, 700, 1.5f, 60, true },
        FitCase { "HopelessBoxStopsAtTheFloor", "A very long line of text", false, 60, 20, 1.5f, 24, false }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
