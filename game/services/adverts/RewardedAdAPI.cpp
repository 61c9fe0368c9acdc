/*
 * A request moves from _waiting to _playing when its advert is shown, and is paid or dropped from
 * there. Start makes the slot and hooks up the events: a finished load shows the waiting request,
 * and a closed advert starts the next load. _shouldShowAd is true while a request waits.
 */
#include "game/services/adverts/RewardedAdAPI.h"

#include "game/context/GameContext.h"

#include <spdlog/spdlog.h>

#include <utility>

namespace Services {

RewardedAdAPI::RewardedAdAPI(IAdvertService& service, std::string adUnitId, std::function<void()> aboutToShow)
    : _service(service)
    , _adUnitId(std::move(adUnitId))
    , _aboutToShow(std::move(aboutToShow))
{
}

RewardedAdAPI* RewardedAdAPI::Instance()
{
    return Context::GameContext::FindRunning<RewardedAdAPI>();
}

void RewardedAdAPI::Start()
{
    _service.Initialise();
    _service.MakeSlot(_adUnitId,
        { [this] {
             if (_shouldShowAd) {
                 ShowLoaded();
             }
         },
            [this] { OnRewardEarned(); }, [this] { _service.Load(); } });
    _hasSlot = true;
    _service.Load();
}

RewardedAdAPI::Ticket RewardedAdAPI::ShowAd(std::function<void()> afterAd)
{
    // The first ticket is 1, which leaves 0 to mean no request.
    _waiting = { ++_lastTicket, std::move(afterAd) };
    _shouldShowAd = true;
    if (!_service.IsLoaded()) {
        _service.Load();
    } else {
        ShowLoaded();
    }
    return _lastTicket;
}

void RewardedAdAPI::ShowLoaded()
{
    if (_aboutToShow) {
        _aboutToShow();
    }
    _shouldShowAd = false;
    // Moved before Show, so a reward reported from inside that call already finds its request.
    _playing = std::exchange(_waiting, {});
    if (!_service.Show()) {
        // Nothing plays, so nothing will pay: the request waits for the next advert.
        spdlog::warn("advert could not be shown; waiting for the next one");
        _waiting = std::exchange(_playing, {});
        _shouldShowAd = true;
        _service.Load();
    }
}

void RewardedAdAPI::OnRewardEarned()
{
    if (_playing.Id == 0) {
        spdlog::warn("advert reward reported with no advert of ours playing; ignored");
        return;
    }
    // Emptied before the action runs, so a repeated report finds Id 0 and is ignored.
    const Request paid = std::exchange(_playing, {});
    if (paid.AfterAd) {
        paid.AfterAd();
    }
}

void RewardedAdAPI::DropRequest(Ticket ticket)
{
    // Empty requests have Id 0 and would match; DropWaiting passes 0 when nothing waits.
    if (ticket == 0) {
        return;
    }
    if (_waiting.Id == ticket) {
        _waiting = {};
        _shouldShowAd = false;
    }
    if (_playing.Id == ticket) {
        // The advert plays on, but its reward is then ignored.
        _playing = {};
    }
}

void RewardedAdAPI::LoadWhenNotLoaded()
{
    if (_hasSlot && !_service.IsLoaded()) {
        _service.Load();
    }
}

} // namespace Services
