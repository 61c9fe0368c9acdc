#pragma once

#include "engine/core/World.h"
#include "game/match/practice/PracticeSetup.h"
#include "game/save/SaveData.h"

#include <memory>
#include <vector>

namespace Game::Match {

// The practice arena: a match against the AI in the battle scene of every real match,
// played over a scratch copy of the player state that carries the chosen deck, levels,
// traits and AI level. Whatever the battle writes lands in the copy and is dropped;
// the match spends no energy, records no result and pays no reward. Kept per game.
class PracticeArena final : public Engine::System {
public:
    explicit PracticeArena(Engine::World& world)
        : System(world)
    {
    }

    static PracticeArena& Of(Engine::World& world);

    // The player's own deck, levels and traits at their AI level, at 1x.
    static PracticeSetup FromPlayer();
    // The heroes the player can field: every hero of the collection, in table order.
    static std::vector<int> FieldableHeroes();

    // Enters the battle with `setup`; the lobby is left behind untouched.
    void Start(PracticeSetup setup);
    // The same set-up from the first second again.
    void Restart();
    // Back to the lobby.
    void Leave();
    // The lobby is back, by whatever way the battle was left: the player's own state
    // and the normal pace again.
    void End();

    // Whether a practice match is being played (the battle scene asks when it builds).
    bool IsActive() const { return _active; }
    const PracticeSetup& Setup() const { return _setup; }
    // The scratch player the practice battle is played over; null outside practice.
    const Save::SaveData* Copy() const { return _active && !_scratch.empty() ? _scratch.back().get() : nullptr; }
    void SetSpeed(double speed);

private:
    void Enter();

    PracticeSetup _setup;
    bool _active = false;
    // Every copy made in this run: a battle's views may still be attached to the last
    // one while the next scene loads.
    std::vector<std::unique_ptr<Save::SaveData>> _scratch;
};

} // namespace Game::Match
