#pragma once

#include "engine/core/World.h"
#include "game/meta/DesignData.h"
#include "game/save/PlayerState.h"
#include "support/TempDir.h"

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
    ~PlayerFixture();

    Engine::World& World() { return *_world; }
    Save::PlayerState& State() { return *_state; }
    Save::SaveRepository& Saves() { return _state->GetSaveRepository(); }
    FakeClock& Clock() { return *_clock; }
    CountingWriter& Writer() { return *_writer; }
    RecordingAnalytics& Analytics() { return *_analytics; }
    CountingRanking& Ranking() { return *_ranking; }
    const std::filesystem::path& UserDir() const { return _userDir.Path(); }
    std::filesystem::path SaveFile() const { return _userDir.Path() / "save"; }

    // Loads the guest save (a new player when there is none).
    void LoadGuest() { Saves().SetGuestData(); }
    void Restart();
    // Headless frames until `seconds` more game time has passed.
    void RunFor(double seconds);

private:
    void Build();

    int _language;
    TempDir _tables;
    TempDir _userDir;
    std::unique_ptr<Engine::World> _world;
    std::unique_ptr<Meta::DesignData> _design;
    FakeClock* _clock = nullptr;
    CountingWriter* _writer = nullptr;
    RecordingAnalytics* _analytics = nullptr;
    CountingRanking* _ranking = nullptr;
    std::unique_ptr<Save::PlayerState> _state;
};

} // namespace Testing
