#pragma once

#include "game/match/RewardedAdSlot.h"
#include "game/services/adverts/LocalAdvertService.h"
#include "game/services/adverts/RewardedAdAPI.h"

#include <cstdint>
#include <optional>

namespace Engine {
class World;
}

namespace Screens {
class AdvertScreen;
}

namespace App {

// The game's rewarded adverts on this machine: the in-game advert screen, our own
// advert service playing on it, and the RewardedAdAPI the screens use (the result
// screen through the match's advert slot). A request still waiting for an advert is
// dropped when its scene goes. While an advert plays the app is paused, as a phone's
// video advert pauses it; the lifecycle is told beforehand, so however long the
// advert runs, the pause never restarts the app.
class LocalAdverts final : public Game::Match::IRewardedAd {
public:
    explicit LocalAdverts(Engine::World& world);
    LocalAdverts(const LocalAdverts&) = delete;
    LocalAdverts& operator=(const LocalAdverts&) = delete;
    ~LocalAdverts() override;

    void ShowAd(std::function<void()> afterAd) override { _slotTicket = _api->ShowAd(std::move(afterAd)); }
    void CancelPending() override { _api->DropRequest(_slotTicket); }

    Services::RewardedAdAPI& GetAPI() { return *_api; }
    Screens::AdvertScreen& GetScreen() { return _screen; }

private:
    Engine::World& _world;
    Screens::AdvertScreen& _screen;
    Services::LocalAdvertService _service;
    std::optional<Services::RewardedAdAPI> _api;
    std::uint64_t _sceneListener = 0;
    Services::RewardedAdAPI::Ticket _slotTicket = 0;
};

} // namespace App
