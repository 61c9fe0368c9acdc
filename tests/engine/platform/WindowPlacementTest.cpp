/*
 * Round-trips a placement through Save and Load, and feeds Parse texts it must accept or refuse.
 * Unusable text and a missing file both give an empty optional.
 */
#include "engine/platform/sdl/WindowPlacement.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using Engine::WindowPlacement;

TEST(WindowPlacement, ReadsWhatItWrites)
{
    Testing::TempDir dir;
    const auto file = dir.Path() / "deeper" / "window";
    // Nothing here creates the "deeper" folder, so Save has to make it before writing.
    WindowPlacement { -1600, 40, 1366, 768, true }.Save(file);

    const auto read = WindowPlacement::Load(file);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->X, -1600); // a monitor left of the main one has negative x
    EXPECT_EQ(read->Y, 40);
    EXPECT_EQ(read->Width, 1366);
    EXPECT_EQ(read->Height, 768);
    EXPECT_TRUE(read->Fullscreen);
}

TEST(WindowPlacement, RefusesTextThatIsNoPlacement)
{
    const char* cases[] = {
        "",
        "100 100 1280",
        "100 100 1280 720",
        "a b c d e",
        "100 100 1280 720 0 extra",
        "100 100 1280 720 2",
        "100 100 200 720 0", // narrower than a usable window
        "100 100 1280 0 1",
        "100 100 -1280 720 0",
    };
    for (const char* text : cases) {
        // The quotes keep the empty case visible in a failure message.
        EXPECT_FALSE(WindowPlacement::Parse(text).has_value()) << '"' << text << '"';
    }
    // Leading blanks, a tab and a closing newline are accepted; what counts is the five values.
    EXPECT_TRUE(WindowPlacement::Parse("  100\t100 1280 720 0\n").has_value());
}

TEST(WindowPlacement, AMissingFileIsNoPlacement)
{
    Testing::TempDir dir;
    EXPECT_FALSE(WindowPlacement::Load(dir.Path() / "window").has_value());
}

} // namespace
