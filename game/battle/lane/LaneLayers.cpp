/*
 * Sets which physics layers the lane's bodies and attack boxes can meet.
 */
#include "game/battle/lane/LaneLayers.h"

#include "engine/physics/LayerMatrix.h"

namespace Game::Battle::LaneLayers {

void Configure(Engine::LayerMatrix& matrix)
{
    // Clears earlier settings, so the two allowed pairs must be set afterwards.
    for (const int lane : { MineBody, MineAttack, YoursBody, YoursAttack }) {
        for (int other = 0; other < Engine::LayerCount; ++other) {
            matrix.SetCollision(lane, other, false);
        }
    }
    matrix.SetCollision(MineAttack, YoursBody, true);
    matrix.SetCollision(YoursAttack, MineBody, true);
}

} // namespace Game::Battle::LaneLayers
