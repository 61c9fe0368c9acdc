#pragma once

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <optional>
#include <string>

namespace App {

// A player for tools and unattended runs: it presses what a player presses, on a
// quarter-second rhythm, in the input phase of a frame as a touch arrives (so a
// replay of its match presses at the same moment). "sensible" plays a card at three
// stars or at its skill star, when the row holds six, or when an enemy nears its
// King, casts the spell when three enemies are on the lane, and at the end opens a
// box and claims; "random" plays a random card and casts now and then, turns the
// camera's aim off and on now and then, and picks a random box; "idle" plays nothing
// and only moves on from the result. In the lobby it taps through the intro, dismisses
// what the lobby announces and presses play; it reads the tutorial through, press by
// press. Its own draws come from a generator of its own, never the game's.
class ScriptedPlayer final : public Engine::Component {
public:
    enum class Policy { Sensible, Random, Idle };
    static std::optional<Policy> PolicyByName(const std::string& name);

    static constexpr double ThinkSeconds = 0.25;
    // How close to its King an enemy hero makes the sensible player answer.
    static constexpr float KingGuardDistance = 5.0f;
    // The random player's chance per think of a press on the aim button.
    static constexpr double AimPressChance = 0.02;
    // Enemies on the lane that make the sensible player cast.
    static constexpr int SpellEnemies = 3;

    Policy Plays = Policy::Sensible;
    // At this second of the match clock: back key, give up, then keep playing (and
    // continue) or quit to the lobby. None when negative.
    int GiveUpAtSecond = -1;
    bool QuitAfterGiveUp = false;

    void OnEnable() override;
    void OnDisable() override;
    // Called in the input phase of every frame.
    void Act();

private:
    void Think();
    void PlayRow();
    void PressAimNowAndThen();
    void CastSpell();
    bool GiveUpStep();
    void FinishResult();
    void PressPlay();
    // Presses the tutorial on while it shows; false when none shows.
    bool ReadTutorial();
    bool Chance(double probability);

    Engine::Random _random;
    bool _seeded = false;
    Engine::Ticks _nextThink = -1;
    int _resultSteps = 0;
    int _giveUpSteps = 0;
};

} // namespace App
