#pragma once

namespace Game::Battle {

// The end of a match, as the lane asks for it when a King falls. The battle scene's
// match session implements it.
class IMatchEnd {
public:
    virtual ~IMatchEnd() = default;
    // Once per match; `isWin` is the player's, `isForceOver` a clock end.
    virtual void GameOver(bool isWin, bool isForceOver) = 0;
};

} // namespace Game::Battle
