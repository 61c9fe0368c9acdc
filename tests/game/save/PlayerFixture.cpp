#include "PlayerFixture.h"

#include "engine/core/Clock.h"
#include "engine/core/FileSystem.h"
#include "game/meta/sheets/Workbook.h"

#include <gtest/gtest.h>

namespace Testing {

std::filesystem::path SaveFixtures()
{
    return std::filesystem::path(__FILE__).parent_path() / "fixtures";
}

FakeClock::FakeClock()
    : Now(*Values::DateTime::FromIso("2026-03-14T10:00:00+09:00"))
{
}

void FakeClock::Advance(double seconds)
{
    Now = Now + std::chrono::duration_cast<Values::TimeSpan>(std::chrono::duration<double>(seconds));
}

std::optional<std::string> CountingWriter::Write(const std::filesystem::path& path, std::string_view text)
{
    ++Writes;
    if (Fail) {
        return "disk full";
    }
    return Engine::WriteFileAtomically(path, text);
}

void RecordingAnalytics::SendEvent(std::string_view name, const std::map<std::string, long long>&)
{
    Events.emplace_back(name);
}

PlayerFixture::PlayerFixture(int language)
    : _language(language)
{
    const Meta::WorkbookImport workbook = Meta::ImportWorkbook(SaveFixtures() / "sheets");
    for (const auto& error : workbook.Errors) {
        ADD_FAILURE() << error.Describe();
    }
    EXPECT_TRUE(Meta::WritePackedTables(workbook, _tables.Path()).empty());
    Build();
}

PlayerFixture::~PlayerFixture()
{
    _state.reset();
    _design.reset();
    _world.reset();
}

void PlayerFixture::Build()
{
    // The clock keeps its time across a restart.
    const Values::DateTime now = _clock != nullptr ? _clock->Now : FakeClock().Now;
    _state.reset();
    _design.reset();
    _world.reset();
    Engine::WorldSettings settings;
    settings.userDataDir = _userDir.Path();
    settings.dataRoots = { _tables.Path() };
    settings.seed = 11;
    _world = std::make_unique<Engine::World>(std::move(settings));
    _world->GetPreferences().SetInt("Language", _language);
    _design = std::make_unique<Meta::DesignData>(*_world);
    _design->MakeCurrent();

    Services::GameServices services;
    auto clock = std::make_unique<FakeClock>();
    clock->Now = now;
    _clock = clock.get();
    auto writer = std::make_unique<CountingWriter>();
    _writer = writer.get();
    auto analytics = std::make_unique<RecordingAnalytics>();
    _analytics = analytics.get();
    auto ranking = std::make_unique<CountingRanking>();
    _ranking = ranking.get();
    services.Clock = std::move(clock);
    services.Writer = std::move(writer);
    services.Analytics = std::move(analytics);
    services.Ranking = std::move(ranking);
    _state = std::make_unique<Save::PlayerState>(*_world, std::move(services));
    _state->MakeCurrent();
}

void PlayerFixture::Restart()
{
    Build();
}

void PlayerFixture::RunFor(double seconds)
{
    const double end = _world->GetClock().Time() + seconds;
    while (_world->GetClock().Time() < end) {
        _world->Frame(Engine::Clock::HeadlessFrame);
    }
}

} // namespace Testing
