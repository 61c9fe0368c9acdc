#pragma once

#include "engine/core/World.h"
#include "game/save/PlayerState.h"
#include "support/FakeServices.h"
#include "support/TempDir.h"
#include "support/TestGame.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

std::filesystem::path SaveFixtures();

// One game's player data over the fixture design tables, with a fake clock, a counting
// writer and recorded analytics. Restart() drops the game and builds a new one over the
// same user folder, as a relaunch does.
class PlayerFixture {
public:
    explicit PlayerFixture(int language = 1);

    Engine::World& World() { return _game->World(); }
    Save::PlayerState& State() { return _game->State(); }
    Save::SaveRepository& Saves() { return State().GetSaveRepository(); }
    HandClock& Clock() { return *_clock; }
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
    HandClock* _clock = nullptr;
    CountingWriter* _writer = nullptr;
    RecordingAnalytics* _analytics = nullptr;
    CountingRanking* _ranking = nullptr;
    std::unique_ptr<TestGame> _game;
};

} // namespace Testing
