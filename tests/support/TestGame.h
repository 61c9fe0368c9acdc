#pragma once

#include "game/app/Game.h"
#include "game/app/GameOptions.h"
#include "support/TempDir.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace Testing {

// Options that differ from the defaults only in the generator's seed.
App::GameOptions SeededOptions(std::uint64_t seed);

// A whole fresh game for one test, built the way the app builds one: headless, a
// temporary user folder, the real packed tables unless the options name other data,
// already in an empty first scene of its own. Restart() drops the game and builds the next
// over the same user folder, as a relaunch does.
class TestGame {
public:
    static constexpr int EmptySceneIndex = 99;

    // An empty user folder in the options is the test's temporary one.
    explicit TestGame(App::GameOptions options = {});
    ~TestGame();

    App::Game& Game() { return *_game; }
    Engine::World& World() { return _game->GetWorld(); }
    Engine::World* operator->() { return &World(); }
    Meta::DesignData& Design() { return _game->GetDesignData(); }
    Save::PlayerState& State() { return _game->GetPlayerState(); }
    const std::filesystem::path& UserDir() const { return _userDir.Path(); }

    void Restart(App::GameOptions options = {});

    // Headless frames (1/60 s each).
    void Frames(int count);
    // Headless frames until at least `seconds` more game time has passed.
    void RunFor(double seconds);
    double Time() const { return _game->GetWorld().GetClock().Time(); }

private:
    void Build(App::GameOptions options);

    TempDir _userDir;
    std::unique_ptr<App::Game> _game;
};

} // namespace Testing
