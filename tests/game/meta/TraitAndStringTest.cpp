/*
 * Checks the trait and string repositories against the fixture's design data. The trait tests
 * share a test class that holds one fixture, since they only read. The string tests build their
 * own fixtures, because the language preference is handed over when a fixture is made.
 */
#include "DesignDataFixture.h"
#include "game/meta/StringRepository.h"
#include "game/meta/TraitRepository.h"

#include <gtest/gtest.h>

namespace {

using Ids = std::vector<int>;

// Reduces rows to their Ids in the same order, so groups can be compared at a glance. The pointers
// are followed without a check and must not be null.
Ids IdsOf(const std::vector<const Meta::TraitMeta*>& rows)
{
    Ids ids;
    for (const auto* row : rows) {
        ids.push_back(row->Id);
    }
    return ids;
}

class TraitRepositoryTest : public ::testing::Test {
protected:
    // The framework makes a new object of this class for each test, so design data is in place
    // before the test body runs and gone after it.
    Testing::DesignDataFixture fixture;
};

TEST_F(TraitRepositoryTest, CountsByLevel)
{
    // Trait 4: 6, 10 and 14 at levels 1, 2 and 3.
    const std::vector<std::tuple<int, float, float>> cases = {
        { -1, 0, 6 },
        { 0, 0, 6 },
        { 1, 6, 6 },
        { 2, 10, 10 },
        { 3, 14, 14 },
        { 4, 0, 14 },
        { 9, 0, 14 },
    };
    // The two calls treat levels outside 1 to 3 differently. GetCountsAtLevel gives 0 there, while
    // GetCounts takes the nearest level: -1 gives 6 as level 1 does, and 9 gives 14 as level 3
    // does.
    const Meta::TraitMeta& trait = Meta::TraitRepository::Get(4);
    for (const auto& [level, atLevel, counts] : cases) {
        EXPECT_EQ(Meta::TraitRepository::GetCountsAtLevel(4, level), atLevel) << "level " << level;
        EXPECT_EQ(trait.GetCounts(level), counts) << "level " << level;
    }
}

TEST_F(TraitRepositoryTest, GroupsByStartLevel)
{
    EXPECT_EQ(Meta::TraitRepository::GetStartLevels(), (Ids { 1, 4, 7, 10, 12, 15, 20 }));
    EXPECT_EQ(IdsOf(Meta::TraitRepository::GetInLevel(1)), (Ids { 1, 2, 3, 19 }));
    EXPECT_EQ(IdsOf(Meta::TraitRepository::GetInLevel(4)), (Ids { 4, 5, 6 }));
    // A level at which no trait starts gives an empty group, not a failure.
    EXPECT_TRUE(Meta::TraitRepository::GetInLevel(2).empty());
    // The exclusive Ids are the others in the same start-level group: trait 2 belongs to 1, 2, 3
    // and 19, so 1, 3 and 19 remain.
    EXPECT_EQ(Meta::TraitRepository::GetExclusiveIds(2), (Ids { 1, 3, 19 }));
    EXPECT_EQ(Meta::TraitRepository::GetExclusiveIds(14), Ids {});
    EXPECT_EQ(Meta::TraitRepository::GetIds().size(), 19u);
    EXPECT_EQ(IdsOf(Meta::TraitRepository::GetAll()), Meta::TraitRepository::GetIds());
}

TEST_F(TraitRepositoryTest, SelectionMarkersAndPassives)
{
    // Trait 13 is marked "Y", trait 12 "N", the others carry no marker.
    EXPECT_TRUE(Meta::TraitRepository::Get(13).CanCrossSelection());
    EXPECT_FALSE(Meta::TraitRepository::Get(12).CanCrossSelection());
    EXPECT_FALSE(Meta::TraitRepository::Get(12).CanCountCross(1)) << "an N trait never joins a second pick";
    // Trait 11 has no marker, and that does not bar it: the argument alone decides. For trait 12
    // the N marker wins even when the argument is 1.
    EXPECT_TRUE(Meta::TraitRepository::Get(11).CanCountCross(1));
    EXPECT_FALSE(Meta::TraitRepository::Get(11).CanCountCross(0)) << "only with trait 13 taken";

    EXPECT_FALSE(Meta::TraitRepository::Get(15).IsPassive()) << "the start-level-15 group is never passive";
    EXPECT_TRUE(Meta::TraitRepository::Get(16).IsPassive());
    EXPECT_FALSE(Meta::TraitRepository::Get(4).IsPassive());
}

TEST_F(TraitRepositoryTest, DescriptionsShowTheAmount)
{
    // The amount is put into the text without needless decimals: 10 is shown as "10", and 1.5
    // keeps its fraction. Level 0 still shows an amount.
    EXPECT_EQ(Meta::TraitRepository::Get(4).GetDescription(2), "특성 4: 10 증가");
    EXPECT_EQ(Meta::TraitRepository::Get(1).GetDescription(0), "특성 1: 1.5 증가");
    EXPECT_EQ(Meta::TraitRepository::Get(1).GetName(), "특성 1");
    EXPECT_EQ(Meta::TraitRepository::Get(5).GetTypeName(), "그룹 4");
}

TEST(StringRepository, LanguageComesFromThePreferenceOnce)
{
    // Only the value 1 selects English. An unset preference, 0, and the unknown value 2 all lead
    // to Korean.
    const std::vector<std::pair<std::optional<int>, std::string>> cases
        = { { std::nullopt, "영웅 7" }, { 0, "영웅 7" }, { 1, "Hero 7" }, { 2, "영웅 7" } };
    for (const auto& [language, expected] : cases) {
        Testing::DesignDataFixture fixture(Testing::MetaFixtures() / "good", language);
        EXPECT_EQ(Meta::StringRepository::Get(107), expected) << "Language " << language.value_or(-1);
    }

    Testing::DesignDataFixture fixture(Testing::MetaFixtures() / "good", 1);
    EXPECT_TRUE(Meta::StringRepository::IsEnglish());
    fixture.Data().GetPreferences().SetInt("Language", 0);
    EXPECT_EQ(Meta::StringRepository::Get(107), "Hero 7") << "a change waits for the next start";
}

TEST(StringRepository, FormatsAndSuffixes)
{
    Testing::DesignDataFixture fixture(Testing::MetaFixtures() / "good", 1);
    // The argument may be text or a number. Separators such as those in "1,000" are made by the
    // caller beforehand.
    EXPECT_EQ(Meta::StringRepository::GetWithFormat(225, "1,000"), "1,000 Gold");
    EXPECT_EQ(Meta::StringRepository::GetWithFormat(226, 5), "Energy 5");
    EXPECT_EQ(Meta::StringRepository::GetWithSuffix(26, "12"), "Lv.12");
    EXPECT_EQ(Meta::StringRepository::Get(9001), "First line\nsecond line");
    EXPECT_EQ(Meta::StringRepository::Get(9002), "Say \"hi\", then go");

    // Each {0} is replaced, while other braces stay untouched. The last case inserts text that
    // itself contains {0}: it must not be scanned again, or the replacement would never end.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases
        = { { "{0}", "x", "x" }, { "a {0} b {0}", "x", "a x b x" }, { "none", "x", "none" },
              { "{1} {0", "x", "{1} {0" }, { "{0}{0}", "{0}", "{0}{0}" } };
    for (const auto& [text, argument, expected] : cases) {
        EXPECT_EQ(Meta::StringRepository::Format(text, argument), expected) << text;
    }
    // The shortest form is written: 10.0f loses its decimals, and 0.1f does not show the extra
    // digits it would have as a double.
    const std::vector<std::pair<float, std::string>> reals
        = { { 10.0f, "10" }, { 1.5f, "1.5" }, { 0.1f, "0.1" }, { -2.0f, "-2" } };
    for (const auto& [value, expected] : reals) {
        EXPECT_EQ(Meta::StringRepository::FormatArgument(value), expected);
    }
}

} // namespace
