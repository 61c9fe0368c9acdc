/*
 * Fills the login reward popup each time it is enabled, passing the saved login day to the day
 * views, which choose their own look from it. Closing ends with an empty close action, so a later
 * showing starts without an announcement.
 */
#include "game/screens/daily/DailyRewardPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/meta/StringRepository.h"
#include "game/save/RecordType.h"
#include "game/save/UserDB.h"
#include "game/screens/daily/DailyRewardView.h"
#include "game/ui/sound/SoundManager.h"

#include <fmt/format.h>

namespace Screens {

namespace {

constexpr int TitleTextId = 281;

} // namespace

void DailyRewardPopup::WhenEnabled()
{
    if (Save::UserDB::IsLoaded()) {
        Draw();
        if (UI::SoundManager* sound = UI::SoundManager::Instance(GetWorld())) {
            sound->PlayEffect(UI::EffectSound::Buy);
        }
    }
    PopupHaveOpenerHandleCloseAction::WhenEnabled();
}

void DailyRewardPopup::Close()
{
    PopupHaveOpenerHandleCloseAction::Close();
    // Registered after the base close, so that this showing's own action is dealt with first.
    AddCloseAction([] {});
}

void DailyRewardPopup::Draw()
{
    const int today = Save::UserDB::Record().GetAsInt(Save::RecordType::LoginDay);
    Engine::GameObject& self = GetGameObject();
    self.FindRequired("TextTitle")
        .GetComponent<Engine::UI::Text>()
        ->SetText(Meta::StringRepository::GetWithFormat(TitleTextId, today));
    Engine::GameObject& contents = self.FindRequired("Contents");
    // On login day 3, days 1 and 2 draw as received, 3 as today and 4 to 7 as still to come.
    for (int day = 1; day <= Days; ++day) {
        if (Engine::GameObject* node = contents.Find(fmt::format("Day{}", day))) {
            if (auto* view = node->GetComponent<DailyRewardView>()) {
                view->Set(day, today);
            }
        }
    }
}

} // namespace Screens
