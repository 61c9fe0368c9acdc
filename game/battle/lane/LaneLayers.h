#pragma once

namespace Engine {
class LayerMatrix;
}

namespace Game::Battle::LaneLayers {

inline constexpr int MineBody = 6;
inline constexpr int MineAttack = 7;
inline constexpr int YoursBody = 8;
inline constexpr int YoursAttack = 9;

// A sensor reports only bodies of the other side: the player's attack boxes see the
// opponent's bodies, the opponent's attack boxes see the player's, and the four lane
// layers see nothing else.
void Configure(Engine::LayerMatrix& matrix);

} // namespace Game::Battle::LaneLayers
