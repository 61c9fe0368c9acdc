#pragma once

#include <array>
#include <map>
#include <vector>

namespace Game::Match {

// What a practice match is played with. Heroes and traits not named keep the player's
// own levels.
struct PracticeSetup {
    static constexpr std::array<double, 4> Speeds { 0.5, 1.0, 2.0, 4.0 };

    // Five different hero ids, the summon row's deck.
    std::vector<int> Deck;
    // Hero id to level.
    std::map<int, int> HeroLevels;
    // Trait id to level; 0 takes a trait away.
    std::map<int, int> TraitLevels;
    // The opponent's AI level, a row of the AI table.
    int AILevel = 1;
    // Game frames per real frame, one of Speeds.
    double Speed = 1.0;
};

} // namespace Game::Match
