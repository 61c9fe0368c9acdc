#pragma once

#include "game/services/adverts/IAdvertService.h"

#include <functional>
#include <string>

namespace Services {

// Keeps one rewarded advert loaded, shows it on request and runs the requester's reward
// action once the advert reports the reward earned. A request that finds no advert waits
// for the next load; a newer request replaces a waiting one. Each request has a ticket:
// the screen that asked drops its request with it when it goes, so a late advert never
// pays a screen that is gone. One show pays at most once.
class RewardedAdAPI {
public:
    using Ticket = unsigned;

    // `aboutToShow` tells the lifecycle that the coming pause is the advert's.
    RewardedAdAPI(IAdvertService& service, std::string adUnitId, std::function<void()> aboutToShow);

    // The running game's adverts; none in a game built without them.
    static RewardedAdAPI* Instance();

    void Start();
    Ticket ShowAd(std::function<void()> afterAd);
    // Forgets the request if it is still waiting or playing; no reward reaches it.
    void DropRequest(Ticket ticket);
    // Forgets a request still waiting for an advert (the scene it was made in is gone).
    void DropWaiting() { DropRequest(_waiting.Id); }
    void LoadWhenNotLoaded();

    bool IsWaitingToShow() const { return _shouldShowAd; }

private:
    struct Request {
        Ticket Id = 0; // 0: none
        std::function<void()> AfterAd;
    };

    void ShowLoaded();
    void OnRewardEarned();

    IAdvertService& _service;
    std::string _adUnitId;
    std::function<void()> _aboutToShow;
    bool _hasSlot = false;
    bool _shouldShowAd = false;
    Ticket _lastTicket = 0;
    Request _waiting; // for an advert to load
    Request _playing; // its advert on screen; cleared once paid
};

} // namespace Services
