#pragma once

#include "game/meta/DesignData.h"
#include "game/meta/sheets/Workbook.h"
#include "support/TempDir.h"
#include "support/TestGame.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Testing {

// The fixture workbooks next to these tests.
std::filesystem::path MetaFixtures();

// A game over design data packed from a fixture workbook into a fresh folder;
// `language` sets the "Language" preference first when given.
class DesignDataFixture {
public:
    explicit DesignDataFixture(
        const std::filesystem::path& sheets = MetaFixtures() / "good", std::optional<int> language = std::nullopt);

    Meta::DesignData& Data() { return _game->Design(); }
    const std::filesystem::path& Root() const { return _folder.Path(); }
    // Replaces one sheet's packed table by the given CSV text (the sheet must import).
    void ReplaceSheet(const std::string& table, const std::string& csv);

private:
    TempDir _folder;
    std::unique_ptr<TestGame> _game;
};

} // namespace Testing
