#pragma once

namespace Game::Match {

// The random draws of the opponent's play and of the spells. In a match they come
// from the game's seeded generator (WorldDraws), so a seed and the player's inputs
// replay a match; tests hand in their own.
class IMatchDraws {
public:
    virtual ~IMatchDraws() = default;
    // Uniform real in [0, 1].
    virtual double Value() = 0;
    // Uniform whole number in [min, max], both ends included.
    virtual int Range(int min, int max) = 0;
    // Uniform real in [min, max]; either end may come out.
    virtual float Range(float min, float max) = 0;
};

} // namespace Game::Match
