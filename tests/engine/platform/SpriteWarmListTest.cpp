/*
 * Checks the text file that carries sprite keys from one run to the next: keys come back in the
 * order written, damaged lines are left out, and the number of lines is capped. ExpectSame
 * compares the lists field by field.
 */
#include "engine/platform/sdl/SpriteWarmList.h"

#include "engine/core/FileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::SpriteKey;
using Engine::SpriteVariant;
using Engine::SpriteWarmList;

void ExpectSame(const std::vector<SpriteKey>& read, const std::vector<SpriteKey>& expected)
{
    // Stops before the loop can index past the shorter list. It returns from this helper only, so
    // the calling test goes on.
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(read[i].Sprite, expected[i].Sprite);
        EXPECT_EQ(read[i].Width, expected[i].Width);
        EXPECT_EQ(read[i].Height, expected[i].Height);
        EXPECT_EQ(read[i].Variant, expected[i].Variant);
    }
}

TEST(SpriteWarmList, WhatIsWrittenIsReadBackInOrder)
{
    Testing::TempDir dir;
    // "Knight Blue" has a space in its name, which must survive the trip through a format that
    // also separates its fields with spaces.
    const std::vector<SpriteKey> keys = {
        { "lobby/Sky", 0, 1024, SpriteVariant::Normal },
        { "ui/popup/Backdrop", 1280, 720, SpriteVariant::Normal },
        { "Sprites/Characters/Knight Blue", 0, 96, SpriteVariant::MirroredSilhouette },
        { "icons/Gold", 48, 48, SpriteVariant::Grey },
    };
    SpriteWarmList::Write(dir.Path() / "warm", keys);
    ExpectSame(SpriteWarmList::Read(dir.Path() / "warm"), keys);
}

TEST(SpriteWarmList, DamagedLinesAndAMissingFileLeaveTexturesOut)
{
    Testing::TempDir dir;
    EXPECT_TRUE(SpriteWarmList::Read(dir.Path() / "absent").empty());
    // A line holds width, height, variant number and sprite name, so "32 16 1 good/Two" is a grey
    // sprite 32 wide and 16 high. Names that are absolute or climb out of the folder are dropped
    // along with malformed lines. The last line counts even without a newline.
    const std::string text = "0 64 0 good/One\n"
                             "x 64 0 bad/Width\n"
                             "0 64 9 bad/Variant\n"
                             "0 64 -1 bad/Negative\n"
                             "0 64 0\n"
                             "0 64 0 ../../outside\n"
                             "0 64 0 /etc/absolute\n"
                             "\n"
                             "32 16 1 good/Two";
    // A returned value would mean that the write failed.
    ASSERT_FALSE(Engine::WriteFileAtomically(dir.Path() / "warm", text).has_value());
    ExpectSame(SpriteWarmList::Read(dir.Path() / "warm"),
        { { "good/One", 0, 64, SpriteVariant::Normal }, { "good/Two", 32, 16, SpriteVariant::Grey } });
}

TEST(SpriteWarmList, KeepsAtMostItsNumberOfLines)
{
    Testing::TempDir dir;
    // The keys are all equal, so this also shows that duplicates are counted and not merged.
    std::vector<SpriteKey> keys(SpriteWarmList::MostLines + 5, { "a/Sprite", 10, 10, SpriteVariant::Normal });
    SpriteWarmList::Write(dir.Path() / "warm", keys);
    EXPECT_EQ(SpriteWarmList::Read(dir.Path() / "warm").size(), SpriteWarmList::MostLines);
}

} // namespace
