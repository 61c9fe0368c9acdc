/*
 * Runs the data check over three workbooks: a good one that must give no report, an empty folder
 * that must give one report per table, and a broken one whose planted violations must all be
 * found. Each goes through the fixture, so the check sees packed tables and not raw sheets.
 */
#include "game/meta/check/DataCheck.h"

#include "DesignDataFixture.h"
#include "engine/core/FileSystem.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

std::string Lines(const std::vector<std::string>& lines)
{
    return fmt::format("{}", fmt::join(lines, "\n"));
}

TEST(DataCheck, TheFixtureWorkbookKeepsEveryRule)
{
    Testing::DesignDataFixture fixture;
    const auto problems = Meta::DataCheck(fixture.Data()).Run();
    EXPECT_TRUE(problems.empty()) << Lines(problems);
}

TEST(DataCheck, ReportsEveryMissingTableOnce)
{
    Testing::TempDir empty;
    Testing::DesignDataFixture fixture(empty.Path());
    const auto problems = Meta::DataCheck(fixture.Data()).Run();
    // The number of tables the check requires; it has to change here when a table is added or
    // removed.
    EXPECT_EQ(problems.size(), 19u) << Lines(problems);
    for (const std::string& problem : problems) {
        EXPECT_TRUE(problem.starts_with("table ") && problem.ends_with(" is missing")) << problem;
    }
}

// The broken workbook plants one violation per rule; expected.txt holds the report line
// of each planted violation, and every one must be reported.
TEST(DataCheck, FindsEveryPlantedViolation)
{
    const auto folder = Testing::MetaFixtures() / "broken";
    Testing::DesignDataFixture fixture(folder);
    const auto problems = Meta::DataCheck(fixture.Data()).Run();
    const auto expected = Engine::ReadFile(folder / "expected.txt");
    ASSERT_TRUE(expected);
    std::istringstream patterns(*expected);
    std::string pattern;
    int count = 0;
    while (std::getline(patterns, pattern)) {
        if (pattern.empty() || pattern.starts_with('#')) {
            continue;
        }
        ++count;
        // A pattern needs to appear only somewhere within a report, and reports that match no
        // pattern do not fail the test.
        const bool found = std::any_of(problems.begin(), problems.end(),
            [&](const std::string& problem) { return problem.find(pattern) != std::string::npos; });
        EXPECT_TRUE(found) << "not reported: " << pattern << "\nreported:\n" << Lines(problems);
    }
    // Without this lower bound an emptied expected.txt would let the loop pass with nothing
    // checked.
    EXPECT_GE(count, 20);
}

} // namespace
