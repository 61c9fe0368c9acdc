#include "engine/core/Preferences.h"
#include "engine/platform/sdl/FontLibrary.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct FontCase {
    const char* name;
    std::optional<int> language;
    const char* expectedFile;
};

class FontChoice : public ::testing::TestWithParam<FontCase> {};

TEST_P(FontChoice, FollowsTheLanguagePreference)
{
    const FontCase& c = GetParam();
    Testing::TempDir dir;
    Engine::Preferences preferences(dir.Path() / "prefs.json");
    if (c.language) {
        preferences.SetInt("Language", *c.language);
    }
    EXPECT_EQ(Engine::FontLibrary::ChooseFile(preferences).filename(), c.expectedFile);
}

INSTANTIATE_TEST_SUITE_P(Cases, FontChoice,
    ::testing::Values(FontCase{"absent_is_korean", std::nullopt, "NanumGothic.ttf"},
        FontCase{"zero_is_korean", 0, "NanumGothic.ttf"},
        FontCase{"one_is_english", 1, "DejaVuSans.ttf"},
        FontCase{"other_values_are_korean", 2, "NanumGothic.ttf"}),
    [](const ::testing::TestParamInfo<FontCase>& info) { return std::string(info.param.name); });

} // namespace
