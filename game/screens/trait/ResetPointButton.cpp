/*
 * Supplies the point reset price and the reset itself to the gold confirm button it derives from.
 */
#include "game/screens/trait/ResetPointButton.h"

#include "game/meta/BaseRepository.h"
#include "game/save/UserDB.h"

namespace Screens {

int ResetPointButton::Price() const
{
    return Meta::BaseRepository::GetPointResetGold();
}

void ResetPointButton::Buy()
{
    Save::UserDB::TraitPoint().ResetPoint();
}

} // namespace Screens
