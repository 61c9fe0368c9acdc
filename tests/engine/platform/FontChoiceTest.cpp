/*
 * Checks which two font files are chosen for a language preference, and which strings need the
 * second one. FilesFor turns an optional language number into a pair of files through a
 * preferences object of its own. The choice cases compare the names of that pair, and the fallback
 * cases build a FontLibrary from it and ask about one string each. A separate test adds resource
 * roots, to show the order in which places are searched.
 */
#include "engine/core/Preferences.h"
#include "engine/platform/sdl/FontLibrary.h"
#include "engine/platform/sdl/SdlLibrary.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

using Engine::FontLibrary;

FontLibrary::Files FilesFor(std::optional<int> language)
{
    // The folder and the preferences end with this call. No resource root is passed to Choose, so
    // the returned paths name the system's fonts and not files in here.
    Testing::TempDir dir;
    Engine::Preferences preferences(dir.Path() / "prefs.json");
    // Without a number the key is left unset, which keeps "absent" a different case from a stored
    // 0.
    if (language) {
        preferences.SetInt("Language", *language);
    }
    return FontLibrary::Choose(preferences);
}

struct ChoiceCase {
    const char* name;
    std::optional<int> language;
    const char* primary;
    const char* fallback;
};

class FontChoice : public ::testing::TestWithParam<ChoiceCase> { };

TEST_P(FontChoice, FollowsTheLanguagePreference)
{
    const ChoiceCase& c = GetParam();
    const FontLibrary::Files files = FilesFor(c.language);
    // Only the file name is compared, as the folder of a system font differs between machines.
    EXPECT_EQ(files.primary.filename(), c.primary);
    EXPECT_EQ(files.fallback.filename(), c.fallback);
}

// Language 1 alone gives DejaVuSans as primary; absent, 0 and 2 all give NanumGothic. The fallback
// is NanumGothic throughout, so for Korean both files are the same.
INSTANTIATE_TEST_SUITE_P(Cases, FontChoice,
    ::testing::Values(ChoiceCase { "absent_is_korean", std::nullopt, "NanumGothic.ttf", "NanumGothic.ttf" },
        ChoiceCase { "zero_is_korean", 0, "NanumGothic.ttf", "NanumGothic.ttf" },
        ChoiceCase { "one_is_english", 1, "DejaVuSans.ttf", "NanumGothic.ttf" },
        ChoiceCase { "other_values_are_korean", 2, "NanumGothic.ttf", "NanumGothic.ttf" }),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

// The roots are searched for each file separately, not once for the pair: the fallback comes from
// the first root, while the primary, which that root lacks, comes from the second.
TEST(FontChoice, AResourceRootsCopyComesBeforeTheSystemsAndTheFirstRootWins)
{
    Testing::TempDir user;
    Testing::TempDir first;
    Testing::TempDir second;
    Engine::Preferences preferences(user.Path() / "prefs.json");
    preferences.SetInt("Language", 1);
    // Chosen without roots, this pair is both the source of the copies below and the result
    // expected when a root holds no fonts.
    const FontLibrary::Files system = FontLibrary::Choose(preferences);
    // The first root has only the Korean font, the second both.
    std::filesystem::create_directories(first.Path() / "fonts");
    std::filesystem::create_directories(second.Path() / "fonts");
    std::filesystem::copy_file(system.fallback, first.Path() / "fonts" / system.fallback.filename());
    std::filesystem::copy_file(system.fallback, second.Path() / "fonts" / system.fallback.filename());
    std::filesystem::copy_file(system.primary, second.Path() / "fonts" / system.primary.filename());

    const FontLibrary::Files copies = FontLibrary::Choose(preferences, { first.Path(), second.Path() });
    EXPECT_EQ(copies.primary, second.Path() / "fonts" / "DejaVuSans.ttf");
    EXPECT_EQ(copies.fallback, first.Path() / "fonts" / "NanumGothic.ttf");
    EXPECT_EQ(FontLibrary::Choose(preferences, { user.Path() }).primary, system.primary) << "a root without fonts";
}

struct FallbackCase {
    const char* name;
    int language;
    const char* text;
    bool fallback;
};

// The SDL member is built before the test body runs and destroyed after it, so it outlives the
// FontLibrary that the body creates.
class FontFallback : public ::testing::TestWithParam<FallbackCase> {
protected:
    Engine::SdlLibrary sdl { false };
};

TEST_P(FontFallback, OnlyForTextThePrimaryFontCannotShow)
{
    const FallbackCase& c = GetParam();
    FontLibrary fonts(FilesFor(c.language));
    EXPECT_EQ(fonts.NeedsFallback(c.text), c.fallback);
}

// One part the primary font cannot show is enough: "Level 3 달성" needs the fallback for its last
// word only. Tags, digits and Latin letters do not need it in either language.
INSTANTIATE_TEST_SUITE_P(Cases, FontFallback,
    ::testing::Values(FallbackCase { "english_latin", 1, "English", false },
        FallbackCase { "english_hangul", 1, "한국어", true }, FallbackCase { "english_mixed", 1, "Level 3 달성", true },
        FallbackCase { "english_tags_and_digits", 1, "<color=#ffad37>12</color> / 40", false },
        FallbackCase { "korean_hangul", 0, "벨트라나 전투", false },
        FallbackCase { "korean_latin", 0, "English", false }),
    [](const ::testing::TestParamInfo<FallbackCase>& info) { return std::string(info.param.name); });

} // namespace
