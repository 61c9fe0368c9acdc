#include "ProgressGame.h"

#include "game/meta/sheets/Workbook.h"
#include "game/save/PlayerMessages.h"
#include "game/save/UserDB.h"
#include "game/values/AppFolders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace ProgressTest {

namespace {

namespace fs = std::filesystem;

// Existing files are overwritten, so the copy made last wins; the layering of sheets in the
// constructor rests on this.
void CopySheets(const fs::path& from, const fs::path& to)
{
    for (const auto& entry : fs::directory_iterator(from)) {
        if (entry.path().extension() == ".csv") {
            fs::copy_file(entry.path(), to / entry.path().filename(), fs::copy_options::overwrite_existing);
        }
    }
}

// Packs the sheets in `sheets` into `root`/Excel; a sheet that does not import is a
// broken fixture, not a finding of the test.
void Pack(const fs::path& sheets, const fs::path& root)
{
    const Meta::WorkbookImport workbook = Meta::ImportWorkbook(sheets);
    std::string errors;
    for (const Meta::ImportError& error : workbook.Errors) {
        // Collects the errors of all sheets, so that one run shows everything there is to mend.
        errors += error.Describe() + "\n";
    }
    if (!errors.empty()) {
        throw std::runtime_error("fixture sheets do not import:\n" + errors);
    }
    const auto failures = Meta::WritePackedTables(workbook, root);
    if (!failures.empty()) {
        throw std::runtime_error("fixture tables not written: " + failures.front());
    }
}

} // namespace

Values::DateTime At(const std::string& iso)
{
    const auto parsed = Values::DateTime::FromIso(iso);
    if (!parsed) {
        throw std::invalid_argument("not a date-time: " + iso);
    }
    return *parsed;
}

int RecordingObserver::Count(Save::ObserverType type) const
{
    return static_cast<int>(std::count(Types.begin(), Types.end(), type));
}

ProgressGame::ProgressGame(std::map<std::string, std::string> sheets, Values::DateTime start)
{
    const fs::path sheetDir = _tables.Path() / "sheets";
    const fs::path packed = _tables.Path() / "packed";
    fs::create_directories(sheetDir);
    // Only the first root that has sheets is used; the sheets of several roots are not mixed.
    for (const fs::path& root : Values::AppFolders::DataRoots()) {
        if (fs::is_directory(root / "sheets")) {
            CopySheets(root / "sheets", sheetDir);
            break;
        }
    }
    // Found beside this source file, so the source tree must be there when the tests run. These
    // sheets replace the game's own of the same name.
    CopySheets(fs::path(__FILE__).parent_path() / "fixtures", sheetDir);
    for (const auto& [table, csv] : sheets) {
        // Written last, so a test's own table beats both earlier layers. The temporary stream
        // closes at the end of the statement, before Pack reads the file.
        std::ofstream(sheetDir / (table + ".csv"), std::ios::binary) << csv;
    }
    Pack(sheetDir, packed);

    App::GameOptions options;
    // The packed tables first; everything else from the game's own data.
    options.DataRoots = { packed };
    for (const fs::path& root : Values::AppFolders::DataRoots()) {
        options.DataRoots.push_back(root);
    }
    auto clock = std::make_unique<Testing::HandClock>(start);
    auto analytics = std::make_unique<Testing::RecordingAnalytics>();
    auto writer = std::make_unique<Testing::CountingWriter>();
    // The plain pointers are taken before the moves below give the ownership away; they are good
    // only while the game lives.
    _clock = clock.get();
    _analytics = analytics.get();
    _writer = writer.get();
    options.Outside.Clock = std::move(clock);
    options.Outside.Analytics = std::move(analytics);
    options.Outside.Writer = std::move(writer);
    _game = std::make_unique<Testing::TestGame>(std::move(options));
    // The openers hold this, so the object must stay at its address for as long as the game can
    // call them.
    World().GetSystem<Save::PlayerMessages>().SetOpeners(
        [this](int text) { _confirms.push_back(text); }, [this](int text) { _savingMessages.push_back(text); });
    State().GetSaveRepository().SetGuestData();
}

ProgressGame::~ProgressGame() = default;

void ProgressGame::SetAccountLevel(int level)
{
    // Writes the level alone, without the steps of a real level-up, so missions are not told; a
    // test has to call Do itself.
    Save::UserDB::Level().Get().FromJson({ { "_level", level } });
}

void ProgressGame::SetScore(int score)
{
    Save::UserDB::Level().Get().FromJson({ { "_score", score } });
}

void ProgressGame::SetGold(std::int64_t gold)
{
    Save::CurrencyRepository& currency = Save::UserDB::Currency();
    // Adds the difference, which is negative when the target is below the gold held: from 300 to
    // 1,000 adds 700.
    currency.AddGold(gold - currency.GetGold());
}

} // namespace ProgressTest
