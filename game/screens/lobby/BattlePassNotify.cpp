/*
 * Shows the mark while the save's Buy part reports a pass reward, and watches that same part.
 */
#include "game/screens/lobby/BattlePassNotify.h"

#include "game/save/UserDB.h"

namespace Screens {

std::vector<Save::Subject*> BattlePassNotify::Watched() const
{
    return { &Save::UserDB::Buy().Get() };
}

bool BattlePassNotify::ShouldShow() const
{
    return Save::UserDB::Buy().HavePassReward();
}

} // namespace Screens
