#pragma once

#include <array>

namespace Engine {
class Random;
}

namespace Meta {
struct BotMeta;
}

namespace Game::Match {

// The opponent as the match readies it: the AI level it plays at, its five heroes with
// their levels (slot i pairs Decks[i] with CharacterLevels[i]) and the ranked player
// it poses as.
struct OpponentProfile {
    static constexpr int DeckSize = 5;

    int AIId = 1;
    std::array<int, DeckSize> CharacterLevels {};
    std::array<int, DeckSize> Decks {};
    Meta::BotMeta* Bot = nullptr;
};

// Picks the opponent for the player's AI level.
class BotPicker {
public:
    // At `aiLevel` brought into the AI table's ids. Levels drawn independently, five different heroes from the row's
    // pool (the row is left as it is), then a bot of the level with a freshly drawn score.
    static OpponentProfile Pick(Engine::Random& random, int aiLevel);
};

} // namespace Game::Match
