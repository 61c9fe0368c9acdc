#pragma once

#include "engine/core/Component.h"

#include <optional>
#include <string>

namespace App {

// A player for tools and unattended runs: it presses what a player presses, on a
// quarter-second rhythm. "sensible" plays a card at three stars or at its skill star,
// when the row holds six, or when an enemy nears its King, and at the end opens a box
// and claims; "random" plays a random card now and then and picks a random box; "idle"
// plays nothing and only moves on from the result. In the lobby it taps through the
// intro, dismisses what the lobby announces and presses play; it reads the tutorial through, press by press.
class ScriptedPlayer final : public Engine::Component {
public:
    enum class Policy { Sensible, Random, Idle };
    static std::optional<Policy> PolicyByName(const std::string& name);

    static constexpr double ThinkSeconds = 0.25;
    // How close to its King an enemy hero makes the sensible player answer.
    static constexpr float KingGuardDistance = 5.0f;

    Policy Plays = Policy::Sensible;

    void Start() override;

private:
    Engine::Routine Think();
    void PlayRow();
    void FinishResult();
    void PressPlay();
    // Presses the tutorial on while it shows; false when none shows.
    bool ReadTutorial();
    bool Chance(double probability);
    int _resultSteps = 0;
};

} // namespace App
