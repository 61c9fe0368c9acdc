#pragma once

#include "engine/core/System.h"

#include <functional>

namespace Engine {
class World;
}

namespace Game::Match {

// A rewarded advert as the result screen asks for one.
class IRewardedAd {
public:
    virtual ~IRewardedAd() = default;
    // Shows an advert now or as soon as one has loaded; `afterAd` runs once the reward
    // is earned.
    virtual void ShowAd(std::function<void()> afterAd) = 0;
    // Drops the reward of a request still pending; the advert itself may still show.
    virtual void CancelPending() = 0;
};

// Where the game's advert service is found; empty while there is none.
class RewardedAdSlot final : public Engine::System {
public:
    explicit RewardedAdSlot(Engine::World& world)
        : System(world)
    {
    }

    static RewardedAdSlot& Of(Engine::World& world);

    IRewardedAd* Ad = nullptr;
};

} // namespace Game::Match
