/*
 * Adds one kill to the stored mission progress when the hero that died was not the player's.
 */
#include "game/battle/units/KillMission.h"

#include "game/meta/Enums.h"
#include "game/save/ProgressRepository.h"
#include "game/save/UserDB.h"

namespace Game::Battle {

void CountHeroDeath(bool isMine)
{
    if (!isMine) {
        Save::UserDB::Mission().Do(Meta::MissionType::KillEnemy, 1);
    }
}

} // namespace Game::Battle
