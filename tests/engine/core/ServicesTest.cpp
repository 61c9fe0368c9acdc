/*
 * Checks two small services: preferences kept in a JSON file and the random number source. The
 * preference tests write through one object and read through another on the same path, so a value
 * has to pass through the file to be seen. The random tests check the ends of ranges and that a
 * seed fixes the sequence.
 */
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(Preferences, ValuesSurviveAReloadWithTheirTypes)
{
    Testing::TempDir dir;
    const auto file = dir.Path() / "prefs.json";
    {
        // The block ends this object before the file is read again, so nothing can still be
        // waiting to be written.
        Engine::Preferences prefs(file);
        prefs.SetInt("Language", 1);
        prefs.SetFloat("Volume", 0.25f);
        prefs.SetString("Ranking", "[{\"rank\":1}]");
        prefs.SetInt("Gone", 3);
        prefs.DeleteKey("Gone");
    }
    Engine::Preferences reloaded(file);
    EXPECT_EQ(reloaded.GetInt("Language"), 1);
    EXPECT_FLOAT_EQ(reloaded.GetFloat("Volume"), 0.25f);
    EXPECT_EQ(reloaded.GetString("Ranking"), "[{\"rank\":1}]");
    EXPECT_FALSE(reloaded.HasKey("Gone"));
    EXPECT_EQ(reloaded.GetInt("Ranking", 7), 7) << "a key read as another type gives the default";
}

TEST(Preferences, CorruptFileStartsEmptyInsteadOfFailing)
{
    Testing::TempDir dir;
    const auto file = dir.Path() / "prefs.json";
    {
        std::FILE* f = std::fopen(file.c_str(), "w");
        std::fputs("{not json", f);
        std::fclose(f);
    }
    Engine::Preferences prefs(file);
    EXPECT_FALSE(prefs.HasKey("Language"));
    prefs.SetInt("Language", 2);
    // This reads the file while prefs is still alive, so the value must have been written by
    // SetInt and not only when prefs is destroyed.
    EXPECT_EQ(Engine::Preferences(file).GetInt("Language"), 2);
}

TEST(Random, WholeNumberRangesIncludeBothEnds)
{
    Engine::Random random(7);
    std::set<int> seen;
    // With 2000 draws over five values, missing one of them by chance is practically impossible.
    for (int i = 0; i < 2000; ++i) {
        const int value = random.Range(3, 7);
        ASSERT_GE(value, 3);
        ASSERT_LE(value, 7);
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set<int> { 3, 4, 5, 6, 7 }));
    EXPECT_EQ(random.Range(5, 5), 5);
    // This range holds 2^32 values, one more than a 32-bit unsigned count can express.
    const int big = random.Range(INT32_MIN, INT32_MAX);
    (void)big; // must not overflow
}

TEST(Random, SameSeedSameSequence)
{
    Engine::Random a(42);
    Engine::Random b(42);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    }
    const float real = a.Range(1.0f, 2.0f);
    EXPECT_GE(real, 1.0f);
    EXPECT_LE(real, 2.0f);
}

} // namespace
