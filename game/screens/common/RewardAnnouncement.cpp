#include "game/screens/common/RewardAnnouncement.h"

#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/PopupPool.h"

namespace Screens {

void AnnounceReward(Engine::World& world, UI::PopupType popup, const GrantedReward& reward)
{
    // The reward popup draws its own line from the granted row; until it is handed the
    // row here it opens on what it last showed.
    static_cast<void>(reward);
    UI::PopupPool::Instance(world).GetPopup(popup)->SetOn(true);
}

} // namespace Screens
