#pragma once

#include "engine/core/World.h"
#include "game/save/PlayerState.h"
#include "game/services/IAnalytics.h"
#include "game/services/IClock.h"
#include "game/services/IRankingAPI.h"
#include "game/services/ISaveWriter.h"
#include "support/TempDir.h"
#include "support/TestGame.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

std::filesystem::path SaveFixtures();

// A clock the test moves by hand.
class FakeClock final : public Services::IClock {
public:
    FakeClock();
    Values::DateTime GetNow() const override { return Now; }
    void Advance(double seconds);
    Values::DateTime Now;
};

// Counts file writes and can be told to fail them.
class CountingWriter final : public Services::ISaveWriter {
public:
    std::optional<std::string> Write(const std::filesystem::path& path, std::string_view text) override;
    int Writes = 0;
    bool Fail = false;
};

class RecordingAnalytics final : public Services::IAnalytics {
public:
    void SendEvent(std::string_view name, const std::map<std::string, long long>& parameters) override;
    std::vector<std::string> Events;
};

class CountingRanking final : public Services::IRankingAPI {
public:
    void SetRank() override { ++Posts; }
    int Posts = 0;
};

// One game's player data over the fixture design tables, with a fake clock, a counting
// writer and recorded analytics. Restart() drops the game and builds a new one over the
// same user folder, as a relaunch does.
class PlayerFixture {
public:
    explicit PlayerFixture(int language = 1);

    Engine::World& World() { return _game->World(); }
    Save::PlayerState& State() { return _game->State(); }
    Save::SaveRepository& Saves() { return State().GetSaveRepository(); }
    FakeClock& Clock() { return *_clock; }
    CountingWriter& Writer() { return *_writer; }
    RecordingAnalytics& Analytics() { return *_analytics; }
    CountingRanking& Ranking() { return *_ranking; }
    const std::filesystem::path& UserDir() const { return _game->UserDir(); }
    std::filesystem::path SaveFile() const { return UserDir() / "save"; }

    // Loads the guest save (a new player when there is none).
    void LoadGuest() { Saves().SetGuestData(); }
    void Restart();
    // Headless frames until `seconds` more game time has passed.
    void RunFor(double seconds) { _game->RunFor(seconds); }

private:
    App::GameOptions Options();

    int _language;
    TempDir _tables;
    FakeClock* _clock = nullptr;
    CountingWriter* _writer = nullptr;
    RecordingAnalytics* _analytics = nullptr;
    CountingRanking* _ranking = nullptr;
    std::unique_ptr<TestGame> _game;
};

} // namespace Testing
