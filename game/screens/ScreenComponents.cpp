#include "game/screens/ScreenComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/screens/ranking/RankingListView.h"
#include "game/screens/ranking/RankingPopup.h"
#include "game/screens/ranking/RankingView.h"
#include "game/screens/settings/PushAlarmSettingView.h"

namespace Screens {

void RegisterScreenComponents(Engine::ComponentRegistry& registry)
{
    registry.Register<RankingPopup>("RankingPopup")
        .Property("full", &UI::PopupHaveOpener::Full)
        .Property("closeButtons", &UI::PopupHaveOpener::CloseButtons);
    registry.Register<RankingListView>("RankingListView");
    registry.Register<RankingView>("RankingView");
    registry.Register<PushAlarmSettingView>("PushAlarmSettingView");
}

} // namespace Screens
