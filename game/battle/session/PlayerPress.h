#pragma once

namespace Game::Battle {

// A press of the player's during a match that a replay must press again: a card of
// the summon row, the spell, the back key, the buttons of the pause and give-up popups,
// the tutorial's next, and the practice battle's restart and give-up. The values are
// written into replay files; add new kinds at the end.
enum class PressKind {
    Card = 0,
    Spell = 1,
    Back = 2,
    GiveUp = 3,
    Keep = 4,
    Continue = 5,
    Quit = 6,
    TutorialNext = 7,
    PracticeRestart = 8,
    PracticeGiveUp = 9,
};

struct PlayerPress {
    PressKind Kind = PressKind::Card;
    // A card's row index and what it showed when pressed; unused otherwise.
    int Slot = -1;
    int Hero = 0;
    int Star = 0;

    bool operator==(const PlayerPress&) const = default;
};

} // namespace Game::Battle
