/*
 * Claims one pass reward and shows whether that is possible. Set stores the step and track and
 * starts the watch; Reason then asks the buy records for a code, which decides the look in Redraw
 * and the outcome in OnButtonClicked. The code is not stored, so both work from the current
 * records.
 */
#include "game/screens/pass/GetPassRewardButton.h"

#include "engine/core/GameObject.h"
#include "game/meta/PassMeta.h"
#include "game/meta/StringRepository.h"
#include "game/save/UserDB.h"
#include "game/screens/announcements/GetRewardPopup.h"
#include "game/ui/popups/MessageOpener.h"
#include "game/ui/popups/PopupPool.h"
#include "game/ui/sound/SoundManager.h"

namespace Screens {

namespace {

constexpr int Claimable = -1;
constexpr int NotReached = 1;
constexpr int AlreadyClaimed = 2;
constexpr int NotReachedTextId = 6016;
constexpr int AlreadyClaimedTextId = 6015;
constexpr int NoPremiumTextId = 6017;

} // namespace

void GetPassRewardButton::Set(bool isPremium, int id)
{
    _isPremium = isPremium;
    _id = id;
    _watch.Clear();
    _watch.Watch(Save::UserDB::Buy().Get());
    Redraw();
}

int GetPassRewardButton::Reason() const
{
    return Save::UserDB::Buy().GetReasonOfWhyCanNotGetPassReward(_isPremium, _id);
}

void GetPassRewardButton::WhenEnabled()
{
    if (_id >= 0 && Save::UserDB::IsLoaded()) {
        // Running Set with the stored values renews the watch that WhenDisabled cleared and
        // redraws.
        Set(_isPremium, _id);
    }
}

void GetPassRewardButton::WhenDisabled()
{
    ColorChangedButtonSetter::WhenDisabled();
    _watch.Clear();
}

void GetPassRewardButton::UpdateStatus(Save::ObserverType type)
{
    // Only a premium reward also depends on purchases, so a free one ignores ShopProductBuy.
    if (type == Save::ObserverType::PassPoint || type == Save::ObserverType::PassRewarded
        || (_isPremium && type == Save::ObserverType::ShopProductBuy)) {
        Redraw();
    }
}

void GetPassRewardButton::Redraw()
{
    const int reason = Reason();
    // Not reachable yet looks disabled; a claimed one keeps its colour behind its check.
    SetButtonEnable(reason == Claimable, reason == 0 || reason == NotReached);
    // The mark is optional and shows only for a reward that can be claimed now.
    if (Engine::GameObject* mark = GetGameObject().Find("HaveReward")) {
        mark->SetActive(reason == Claimable);
    }
}

void GetPassRewardButton::OnButtonClicked()
{
    if (_id < 0) {
        return;
    }
    const int reason = Reason();
    if (reason != Claimable) {
        // Code 1 gives text 6016 and code 2 gives 6015; every other code except -1 falls through
        // to the premium text, 6017.
        const int text = reason == NotReached ? NotReachedTextId
            : reason == AlreadyClaimed        ? AlreadyClaimedTextId
                                              : NoPremiumTextId;
        UI::MessageOpener::OpenError(GetWorld(), Meta::StringRepository::Get(text));
        return;
    }
    if (UI::SoundManager* sound = UI::SoundManager::Instance(GetWorld())) {
        sound->PlayEffect(UI::EffectSound::Buy);
    }
    // The call returns the claimed step's row for the popup to show; on null no popup opens.
    if (const Meta::PassMeta* row = Save::UserDB::Buy().GetPassReward(_isPremium, _id)) {
        UI::PopupPool::Instance(GetWorld())
            .GetPopup<GetRewardPopup>(UI::PopupType::BattlePassGetReward)
            ->Set(*row, _isPremium);
    }
}

} // namespace Screens
