/*
 * Turns a folder of CSV sheets into packed tables in a temporary folder and starts a test game
 * that reads them. The order matters: sheets are imported and packed first, then the game is
 * created with that folder as its data root.
 */
#include "DesignDataFixture.h"

#include "engine/core/FileSystem.h"

#include <gtest/gtest.h>

namespace Testing {

std::filesystem::path MetaFixtures()
{
    // Built from the path of this source file, so the tests need the source tree in place when
    // they run.
    return std::filesystem::path(__FILE__).parent_path() / "fixtures";
}

DesignDataFixture::DesignDataFixture(const std::filesystem::path& sheets, std::optional<int> language)
{
    const Meta::WorkbookImport workbook = Meta::ImportWorkbook(sheets);
    for (const auto& error : workbook.Errors) {
        // ADD_FAILURE is used because ASSERT macros return from the function, which a constructor
        // does not allow.
        ADD_FAILURE() << error.Describe();
    }
    EXPECT_TRUE(Meta::WritePackedTables(workbook, _folder.Path()).empty());
    App::GameOptions options;
    // A fixed seed is passed to each game, whatever the sheets.
    options.Seed = 7;
    options.DataRoots = { _folder.Path() };
    _game = std::make_unique<TestGame>(std::move(options));
    if (language) {
        _game->World().GetPreferences().SetInt("Language", *language);
    }
}

void DesignDataFixture::ReplaceSheet(const std::string& table, const std::string& csv)
{
    const TempDir sheet;
    // The write returns an error value, so false means success.
    ASSERT_FALSE(Engine::WriteFileAtomically(sheet.Path() / (table + ".csv"), csv));
    const Meta::WorkbookImport workbook = Meta::ImportWorkbook(sheet.Path());
    ASSERT_TRUE(workbook.Errors.empty()) << workbook.Errors.front().Describe();
    ASSERT_EQ(workbook.Tables.size(), 1u);
    const auto& bytes = workbook.Tables.front().Bytes;
    ASSERT_FALSE(Engine::WriteFileAtomically(
        _folder.Path() / "Excel" / table, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
}

} // namespace Testing
