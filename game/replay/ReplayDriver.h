#pragma once

#include "engine/core/System.h"
#include "game/replay/BattleDigest.h"
#include "game/replay/Replay.h"

#include <cstdint>
#include <string>

namespace Engine {
class World;
}

namespace Game::Replay {

// Plays a replay in a game of its own: sets the clock and the generator as they were
// when the match's scene was built, then runs the recorded frames one by one and
// presses what the player pressed in the input phase of the frame it came in. It
// checks as it goes that the match is the recorded one (each card pressed shows the
// recorded hero and stars, each button can be pressed, the battle's events hash to
// the recorded digest) and stops at the first difference. One per world.
class ReplayDriver final : public Engine::System {
public:
    explicit ReplayDriver(Engine::World& world)
        : System(world)
    {
    }

    static ReplayDriver& Of(Engine::World& world);

    // Before the battle scene is built; `replay` must outlive the playback.
    void Prepare(const Replay& replay);
    // Once the scene is built, before its first frame.
    void Start();

    // Runs the next recorded frame; false when none is left or the match went otherwise.
    bool StepFrame();
    std::int64_t FramesPlayed() const { return _frame; }
    // Battle seconds played since the scene was built.
    double Seconds() const;
    bool IsDone() const;
    // Empty while the match is the recorded one; otherwise one line saying where it
    // parted from it.
    const std::string& Mismatch() const { return _mismatch; }

    void OnInput() override;

private:
    void Apply(const Battle::PlayerPress& press);
    void Differs(const std::string& what);

    const Replay* _replay = nullptr;
    BattleDigest _digest;
    std::size_t _nextPress = 0;
    std::int64_t _frame = 0;
    std::string _mismatch;
};

} // namespace Game::Replay
