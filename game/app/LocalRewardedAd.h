#pragma once

#include "engine/core/Component.h"
#include "game/match/RewardedAdSlot.h"

namespace App {

// The advert in place of an advertising service on this machine: it "plays" for a
// moment and then pays. It takes the advert slot only while no service holds it.
class LocalRewardedAd final : public Engine::Component, public Game::Match::IRewardedAd {
public:
    static constexpr double PlaySeconds = 1.0;

    void Awake() override;
    void OnDestroy() override;
    void ShowAd(std::function<void()> afterAd) override;
    void CancelPending() override { StopAllRoutines(); }

private:
    Engine::Routine Play(std::function<void()> afterAd);
};

} // namespace App
