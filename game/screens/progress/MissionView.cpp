/*
 * Shows the current mission and pays its reward when the view is pressed. Notifications choose how
 * much is redrawn: a new mission redraws everything, while a change of count or completion redraws
 * just that part. Enabling starts the watch and runs the full redraw once. The mission is read
 * from the save data on each draw, so the view holds no copy that could grow stale.
 */
#include "game/screens/progress/MissionView.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/MissionMeta.h"
#include "game/meta/MissionRepository.h"
#include "game/meta/NumberText.h"
#include "game/save/MissionData.h"
#include "game/save/UserDB.h"
#include "game/screens/announcements/GetRewardPopup.h"
#include "game/ui/pools/SpritePool.h"
#include "game/ui/popups/PopupPool.h"
#include "game/ui/sound/SoundManager.h"

#include <fmt/format.h>

namespace Screens {

namespace {

Engine::UI::Text& TextAt(Engine::GameObject& root, std::string_view path)
{
    return *root.FindRequired(path).GetComponent<Engine::UI::Text>();
}

} // namespace

void MissionView::WhenEnabled()
{
    if (Save::UserDB::IsLoaded()) {
        _watch.Watch(Save::UserDB::Mission().GetMission());
        // Passing the Mission type by hand takes the branch that draws every part, which a view
        // just enabled needs.
        UpdateStatus(Save::ObserverType::Mission);
    }
}

void MissionView::WhenDisabled()
{
    ButtonSetter::WhenDisabled();
    _watch.Clear();
}

void MissionView::UpdateStatus(Save::ObserverType type)
{
    const Save::MissionData& mission = Save::UserDB::Mission().GetMission();
    const Meta::MissionMeta* current = Meta::MissionRepository::Get(mission.Id());
    // This test comes before the switch because the drawing below needs an existing mission row. A
    // finished list, or an id without a row, hides the whole view whatever the notification was.
    if (mission.Mission() == Meta::MissionType::Finish || current == nullptr) {
        GetGameObject().SetActive(false);
        return;
    }
    switch (type) {
    case Save::ObserverType::Mission: {
        const Meta::MissionMeta& row = *current;
        Engine::GameObject& self = GetGameObject();
        TextAt(self, "TextMissionName").SetText(row.GetName());
        TextAt(self, "TextRewards").SetText(Meta::FormatThousands(row.RewardCount));
        self.FindRequired("ImageRewards").GetComponent<Engine::UI::Image>()->Sprite
            = UI::SpritePool::GetReward(row.RewardType, row.RewardValue);
        // A new mission brings its own goal and state, so the count and markers of the one before
        // must be replaced along with the name.
        DrawCount();
        DrawCompletion();
        break;
    }
    case Save::ObserverType::MissionCount:
        DrawCount();
        break;
    case Save::ObserverType::MissionComplete:
        DrawCompletion();
        break;
    default:
        break;
    }
}

void MissionView::DrawCount()
{
    const Save::MissionData& mission = Save::UserDB::Mission().GetMission();
    // The row is dereferenced unchecked; UpdateStatus has already returned if the mission has
    // none. A count of 3 toward a goal of 10 reads "(3/10)".
    TextAt(GetGameObject(), "TextMissionCount")
        .SetText(fmt::format("({}/{})", mission.Count(), Meta::MissionRepository::Get(mission.Id())->GoalCount));
}

void MissionView::DrawCompletion()
{
    const bool complete = Save::UserDB::Mission().GetMission().IsComplete();
    Engine::GameObject& self = GetGameObject();
    self.FindRequired("ImageHaveRewards").SetActive(complete);
    self.FindRequired("RewardEffect").SetActive(complete);
    // The button takes presses only while the mission is complete, in step with the two markers
    // above.
    GetButton().SetInteractable(complete);
}

void MissionView::OnButtonClicked()
{
    if (UI::SoundManager* sound = UI::SoundManager::Instance(GetWorld())) {
        sound->PlayEffect(UI::EffectSound::Mission);
    }
    const Meta::MissionType type = Save::UserDB::Mission().GetMission().Mission();
    // The popup opens only when a row comes back, and it shows that row, the one paid, instead of
    // looking up the current mission again.
    if (const Meta::MissionMeta* row = Save::UserDB::Mission().GetReward(type)) {
        UI::PopupPool::Instance(GetWorld()).GetPopup<GetRewardPopup>(UI::PopupType::MissionGetReward)->Set(*row);
    }
}

} // namespace Screens
