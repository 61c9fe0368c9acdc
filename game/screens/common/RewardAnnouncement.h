#pragma once

#include "game/meta/Enums.h"
#include "game/ui/popups/PopupType.h"

namespace Engine {
class World;
}

namespace Screens {

// One granted reward, as the reward popups announce it.
struct GrantedReward {
    Meta::RewardType Type = Meta::RewardType::Gold;
    int Count = 0;
    int Option = 0; // the hero of gemstones, the product of a pass reward
};

// Opens the reward popup `popup` (one of the GetReward popup types) for `reward`. The
// one place the content screens announce what they granted.
void AnnounceReward(Engine::World& world, UI::PopupType popup, const GrantedReward& reward);

} // namespace Screens
