#pragma once

#include "game/save/IObserver.h"
#include "game/save/PlayerState.h"
#include "game/values/DateTime.h"
#include "support/FakeServices.h"
#include "support/TempDir.h"
#include "support/TestGame.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ProgressTest {

// A calendar moment: "2022-07-05T09:00:00" with an optional "+09:00" or "Z".
Values::DateTime At(const std::string& iso);

// Remembers every change kind it is told of, in order.
class RecordingObserver final : public Save::IObserver {
public:
    void UpdateStatus(Save::ObserverType type) override { Types.push_back(type); }
    int Count(Save::ObserverType type) const;
    std::vector<Save::ObserverType> Types;
};

// A whole fresh player over design tables packed for the test: the real sheets, with
// this folder's fixture sheets over them, and `sheets` (table name to CSV text) over
// those. The player is new, created at `start` on a clock the test moves.
class ProgressGame {
public:
    explicit ProgressGame(
        std::map<std::string, std::string> sheets = {}, Values::DateTime start = At("2022-07-01T12:00:00+09:00"));
    ~ProgressGame();

    Engine::World& World() { return _game->World(); }
    Testing::TestGame& Frames() { return *_game; }
    Testing::HandClock& Clock() { return *_clock; }
    Testing::RecordingAnalytics& Analytics() { return *_analytics; }
    Testing::CountingWriter& Writer() { return *_writer; }
    Save::PlayerState& State() { return _game->State(); }
    // The confirm and saving messages asked for, by text id, in order.
    const std::vector<int>& Confirms() const { return _confirms; }
    const std::vector<int>& SavingMessages() const { return _savingMessages; }

    // Arranging a player: record members set as a loaded save would set them.
    void SetAccountLevel(int level);
    void SetScore(int score);
    void SetGold(std::int64_t gold);

private:
    Testing::TempDir _tables;
    Testing::HandClock* _clock = nullptr;
    Testing::RecordingAnalytics* _analytics = nullptr;
    Testing::CountingWriter* _writer = nullptr;
    std::unique_ptr<Testing::TestGame> _game;
    std::vector<int> _confirms;
    std::vector<int> _savingMessages;
};

} // namespace ProgressTest
