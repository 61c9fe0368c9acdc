/*
 * Checks that the extension of the file name, in either case, picks the image format, and that an
 * unsupported name throws and leaves no file behind. One table drives both outcomes: a case with
 * magic bytes is captured and its first bytes compared, a case without them must be refused.
 */
#include "engine/platform/sdl/OffscreenCapture.h"

#include "DrawFixture.h"
#include "engine/core/Fatal.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// Trimmed to the bytes really read, so a short or missing file gives a shorter string and fails
// the comparison.
std::string Head(const std::filesystem::path& file, std::size_t bytes)
{
    std::ifstream in(file, std::ios::binary);
    std::string head(bytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(bytes));
    head.resize(static_cast<std::size_t>(in.gcount()));
    return head;
}

TEST(OffscreenCapture, WritesTheFormatItsNameAsksForAndRefusesOthersWritingNothing)
{
    struct Case {
        const char* Name;
        std::string Magic; // empty: refused
    };
    // Only the last extension counts: "shot.png.txt" is refused although it contains ".png".
    const Case cases[] = {
        { "shot.png", "\x89PNG" },
        { "shot.PNG", "\x89PNG" },
        { "shot.jpg", "\xFF\xD8\xFF" },
        { "shot.jpeg", "\xFF\xD8\xFF" },
        { "shot.bmp", "BM" },
        { "shot.gif", "" },
        { "shot.png.txt", "" },
        { "shot", "" },
    };
    // One fixture and one folder serve all cases. The names differ, so a file left by an earlier
    // case cannot upset the check that a refused one wrote nothing.
    Testing::DrawFixture draw(32, 24);
    Testing::TempDir folder;
    for (const Case& test : cases) {
        const auto file = folder.Path() / test.Name;
        if (test.Magic.empty()) {
            EXPECT_FALSE(Engine::OffscreenCapture::FormatOf(file)) << test.Name;
            EXPECT_THROW(draw.capture.Capture(*draw.world, file), Engine::FatalError) << test.Name;
            EXPECT_FALSE(std::filesystem::exists(file)) << test.Name;
            continue;
        }
        ASSERT_TRUE(Engine::OffscreenCapture::FormatOf(file)) << test.Name;
        draw.capture.Capture(*draw.world, file);
        EXPECT_EQ(Head(file, test.Magic.size()), test.Magic) << test.Name;
    }
}

} // namespace
