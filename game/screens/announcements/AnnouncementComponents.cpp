/*
 * Registers the announcement popups, the tier badge and the reward line under string names. The
 * four popups go through one helper that also exposes two flags of their popup base; the badge and
 * the line are registered by name alone, without properties.
 */
#include "game/screens/announcements/AnnouncementComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/screens/announcements/CharacterUnlockPopup.h"
#include "game/screens/announcements/GetRewardPopup.h"
#include "game/screens/announcements/LevelUpPopup.h"
#include "game/screens/announcements/RewardView.h"
#include "game/screens/announcements/TierUpPopup.h"

namespace Screens {

namespace {

// T has to derive from UI::Popup, because both properties are bound to members of that class.
template <typename T> void RegisterClosable(Engine::ComponentRegistry& registry, std::string name)
{
    registry.Register<T>(std::move(name))
        .Property("full", &UI::Popup::Full)
        .Property("closableByEsc", &UI::Popup::ClosableByEsc);
}

} // namespace

void RegisterAnnouncementComponents(Engine::ComponentRegistry& registry)
{
    RegisterClosable<LevelUpPopup>(registry, "LevelUpPopup");
    RegisterClosable<TierUpPopup>(registry, "TierUpPopup");
    registry.Register<TierUpBadge>("TierUpBadge");
    RegisterClosable<CharacterUnlockPopup>(registry, "CharacterUnlockPopup");
    RegisterClosable<GetRewardPopup>(registry, "GetRewardPopup");
    registry.Register<RewardView>("RewardView");
}

} // namespace Screens
