#pragma once

namespace Game::Battle {

// A hero that dies counts for the player's kill missions when it fought for the
// opponent; the player's own heroes count for nothing.
void CountHeroDeath(bool isMine);

} // namespace Game::Battle
