/*
 * Moves one advert through load and show: _after ends a load, and the screen's callback ends a
 * show. Both callbacks hold this object, so it must outlive them. _loading and _loaded keep it to
 * one load or one ready advert at a time.
 */
#include "game/services/adverts/LocalAdvertService.h"

namespace Services {

LocalAdvertService::LocalAdvertService(
    IAdvertScreen& screen, After after, double loadSeconds, double advertSeconds, AdvertFaults faults)
    : _screen(screen)
    , _after(std::move(after))
    , _loadSeconds(loadSeconds)
    , _advertSeconds(advertSeconds)
    , _faults(faults)
{
}

void LocalAdvertService::MakeSlot(const std::string&, AdvertEvents events)
{
    _events = std::move(events);
    _hasSlot = true;
}

void LocalAdvertService::Load()
{
    if (!_hasSlot || _loading || _loaded) {
        return;
    }
    _loading = true;
    _after(_loadSeconds, [this] {
        _loading = false;
        if (_faults.NeverLoads) {
            return;
        }
        if (_faults.FailedLoads > 0) {
            // With 2, two loads end without an event and the third succeeds; each needs its own
            // Load call.
            --_faults.FailedLoads;
            return;
        }
        // Set before the events, so a Loaded handler can call Show at once.
        _loaded = true;
        if (_faults.UnsolicitedReward && _events.RewardEarned) {
            _events.RewardEarned();
        }
        if (_events.Loaded) {
            _events.Loaded();
        }
    });
}

bool LocalAdvertService::Show()
{
    if (!_loaded) {
        return false;
    }
    // A show uses up the advert, whether it plays or fails.
    _loaded = false;
    if (_faults.ShowFails) {
        return false;
    }
    _screen.Play(_advertSeconds, [this](bool watchedToEnd) {
        if (watchedToEnd && _events.RewardEarned) {
            _events.RewardEarned();
            if (_faults.DuplicateReward) {
                _events.RewardEarned();
            }
        }
        // Comes after any reward, and also when the advert was closed early.
        if (_events.Closed) {
            _events.Closed();
        }
    });
    return true;
}

} // namespace Services
