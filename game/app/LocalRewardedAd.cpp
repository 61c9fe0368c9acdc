/*
 * Fills an empty advert slot and pays after a timed wait.
 */
#include "game/app/LocalRewardedAd.h"

namespace App {

void LocalRewardedAd::Awake()
{
    auto& slot = Game::Match::RewardedAdSlot::Of(GetWorld());
    if (slot.Ad == nullptr) {
        slot.Ad = this;
    }
}

void LocalRewardedAd::OnDestroy()
{
    auto& slot = Game::Match::RewardedAdSlot::Of(GetWorld());
    // LocalAdverts takes the slot unconditionally, so it may hold another by now.
    if (slot.Ad == this) {
        slot.Ad = nullptr;
    }
}

void LocalRewardedAd::ShowAd(std::function<void()> afterAd)
{
    // A new request drops the waiting one, whose action then never runs.
    StopAllRoutines();
    StartRoutine(Play(std::move(afterAd)));
}

Engine::Routine LocalRewardedAd::Play(std::function<void()> afterAd)
{
    co_await Wait(PlaySeconds);
    afterAd();
}

} // namespace App
