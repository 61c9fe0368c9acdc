#include "game/screens/ScreenComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/screens/adverts/AdOfferView.h"
#include "game/screens/adverts/AdRewardPopup.h"
#include "game/screens/adverts/ShowAdButton.h"
#include "game/screens/announcements/AnnouncementComponents.h"
#include "game/screens/lobby/LobbyComponents.h"
#include "game/screens/ranking/RankingListView.h"
#include "game/screens/ranking/RankingPopup.h"
#include "game/screens/ranking/RankingView.h"
#include "game/screens/settings/PushAlarmSettingView.h"
#include "game/ui/popups/PopupComponents.h"

namespace Screens {

void RegisterScreenComponents(Engine::ComponentRegistry& registry)
{
    UI::RegisterWithOpener<RankingPopup>(registry, "RankingPopup");
    registry.Register<RankingListView>("RankingListView");
    registry.Register<RankingView>("RankingView");
    registry.Register<PushAlarmSettingView>("PushAlarmSettingView");
    registry.Register<ShowAdButton>("ShowAdButton");
    registry.Register<GoldAdView>("GoldAdView");
    registry.Register<EnergyAdView>("EnergyAdView");
    UI::RegisterWithOpener<AdRewardPopup>(registry, "AdRewardPopup");
    RegisterAnnouncementComponents(registry);
    RegisterLobbyComponents(registry);
}

} // namespace Screens
