/*
 * Gives the base class its subjects, each hero plus the currency, and lets the hero save data
 * decide whether a level-up is available.
 */
#include "game/screens/lobby/HeroMenuNotify.h"

#include "game/save/HeroData.h"
#include "game/save/UserDB.h"

namespace Screens {

std::vector<Save::Subject*> HeroMenuNotify::Watched() const
{
    std::vector<Save::Subject*> watched;
    Save::UserDB::Hero().ForEachHero([&watched](Save::HeroData& hero) { watched.push_back(&hero); });
    watched.push_back(&Save::UserDB::Currency().Get());
    return watched;
}

bool HeroMenuNotify::ShouldShow() const
{
    return Save::UserDB::Hero().CanLevelUpExists();
}

} // namespace Screens
