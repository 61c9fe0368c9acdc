#include "game/screens/lobby/TraitMenuNotify.h"

#include "game/meta/TraitRepository.h"
#include "game/save/UserDB.h"

namespace Screens {

std::vector<Save::Subject*> TraitMenuNotify::Watched() const
{
    std::vector<Save::Subject*> watched { &Save::UserDB::TraitPoint().Get() };
    // Below the tree's first level the dot also waits for the level that opens it.
    if (Save::UserDB::Level().GetLevel() < Meta::TraitRepository::Get(1).StartLevel) {
        watched.push_back(&Save::UserDB::Level().Get());
    }
    return watched;
}

bool TraitMenuNotify::Reacts(Save::ObserverType type) const
{
    return type == Save::ObserverType::TraitPoint || type == Save::ObserverType::AccountLevel;
}

bool TraitMenuNotify::ShouldShow() const
{
    return Save::UserDB::TraitPoint().GetTraitPoint() > 0
        && Save::UserDB::Level().GetLevel() >= Meta::TraitRepository::Get(1).StartLevel;
}

} // namespace Screens
