/*
 * Trades a rewarded advert for a fresh deal of the reward boxes. A click hands the advert a
 * callback that carries the current request number; Reset and Cancel raise that number, so a
 * callback from an earlier result no longer matches. Until Reset has supplied a RewardsView, a
 * click does nothing.
 */
#include "game/match/MoreChestButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/match/RewardedAdSlot.h"
#include "game/match/RewardsView.h"
#include "game/save/PlayerState.h"
#include "game/ui/widgets/RequiredComponent.h"
#include "game/values/EventName.h"

#include <spdlog/spdlog.h>

namespace Game::Match {

void MoreChestButton::Awake()
{
    UI::RequiredComponent<Engine::UI::Button>(*this, "a button").OnClick.Add([this] { OnButtonClicked(); });
}

void MoreChestButton::Reset(RewardsView& rewards)
{
    Cancel();
    _rewards = &rewards;
}

void MoreChestButton::OnButtonClicked()
{
    if (_pending || _rewards == nullptr) {
        return;
    }
    IRewardedAd* ad = RewardedAdSlot::Of(GetWorld()).Ad;
    if (ad == nullptr) {
        spdlog::warn("no advert service: the extra chest is not offered");
        return;
    }
    _pending = true;
    const unsigned request = _request;
    // The callback may run after this component is gone, so it holds a Ref and asks it for the
    // button instead of capturing this.
    ad->ShowAd([ref = Engine::Ref<MoreChestButton>(this), request] {
        if (MoreChestButton* button = ref.Get()) {
            button->Reward(request);
        }
    });
}

void MoreChestButton::Cancel()
{
    // Raised even when nothing is pending. If request 3 is waiting, the number becomes 4 and a
    // late Reward(3) returns early.
    ++_request;
    if (_pending) {
        _pending = false;
        if (IRewardedAd* ad = RewardedAdSlot::Of(GetWorld()).Ad) {
            ad->CancelPending();
        }
    }
}

void MoreChestButton::Reward(unsigned request)
{
    if (request != _request || !_pending || _rewards == nullptr) {
        return;
    }
    _pending = false;
    Save::PlayerState::Current().GetAnalytics().SendEvent(Values::EventName::RewardAdAtResult);
    _rewards->SetRewardBoxes();
    // Hiding the button limits it to one use per result; WinOrLoseView::Set shows it again after a
    // win.
    GetGameObject().SetActive(false);
}

} // namespace Game::Match
