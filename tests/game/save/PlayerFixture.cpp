/*
 * Builds a test game over design tables made from the fixture sheets, and keeps pointers to the
 * fake services so that tests can steer and inspect them. The constructor packs the tables first,
 * because the game's options name that folder as their data root; table errors are reported as
 * test failures without stopping the test.
 */
#include "PlayerFixture.h"

#include "game/meta/sheets/Workbook.h"

#include <gtest/gtest.h>

namespace Testing {

std::filesystem::path SaveFixtures()
{
    return std::filesystem::path(__FILE__).parent_path() / "fixtures";
}

PlayerFixture::PlayerFixture(int language)
    : _language(language)
{
    const Meta::WorkbookImport workbook = Meta::ImportWorkbook(SaveFixtures() / "sheets");
    for (const auto& error : workbook.Errors) {
        ADD_FAILURE() << error.Describe();
    }
    EXPECT_TRUE(Meta::WritePackedTables(workbook, _tables.Path()).empty());
    _game = std::make_unique<TestGame>(Options());
    World().GetPreferences().SetInt("Language", _language);
}

App::GameOptions PlayerFixture::Options()
{
    // The clock keeps its time across a restart.
    const Values::DateTime now = _clock != nullptr ? _clock->Now : HandClock().Now;
    App::GameOptions options;
    options.Seed = 11;
    options.DataRoots = { _tables.Path() };
    auto clock = std::make_unique<HandClock>();
    clock->Now = now;
    // The options own the service and carry it to the game; this raw pointer is replaced on each
    // restart.
    _clock = clock.get();
    auto writer = std::make_unique<CountingWriter>();
    _writer = writer.get();
    auto analytics = std::make_unique<RecordingAnalytics>();
    _analytics = analytics.get();
    auto ranking = std::make_unique<CountingRanking>();
    _ranking = ranking.get();
    options.Outside.Clock = std::move(clock);
    options.Outside.Writer = std::move(writer);
    options.Outside.Analytics = std::move(analytics);
    options.Outside.Ranking = std::move(ranking);
    return options;
}

void PlayerFixture::Restart()
{
    // Options() is evaluated before the old game is dropped, as it still reads the time from the
    // old clock.
    _game->Restart(Options());
    World().GetPreferences().SetInt("Language", _language);
}

} // namespace Testing
