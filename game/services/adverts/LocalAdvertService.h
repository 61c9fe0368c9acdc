#pragma once

#include "game/services/adverts/IAdvertService.h"

#include <functional>

namespace Services {

// Faults a test or a manual run can give the local advert service.
struct AdvertFaults {
    bool NeverLoads = false;
    int FailedLoads = 0; // the first N loads fail silently
    bool ShowFails = false; // a show reports failure and nothing plays
    bool DuplicateReward = false; // the reward is reported twice
    bool UnsolicitedReward = false; // a reward arrives with the next load, unasked
};

// Our own advert service: an advert "loads" after a delay of game time and plays on an
// in-game screen for a few seconds; watched to the end it earns its reward, closed
// earlier it earns nothing.
class LocalAdvertService final : public IAdvertService {
public:
    using After = std::function<void(double seconds, std::function<void()> action)>;

    LocalAdvertService(IAdvertScreen& screen, After after, double loadSeconds = 1.0, double advertSeconds = 5.0,
        AdvertFaults faults = {});

    void Initialise() override { }
    void MakeSlot(const std::string& unitId, AdvertEvents events) override;
    void Load() override;
    bool IsLoaded() const override { return _loaded; }
    bool Show() override;

    AdvertFaults& Faults() { return _faults; }

private:
    IAdvertScreen& _screen;
    After _after;
    double _loadSeconds;
    double _advertSeconds;
    AdvertFaults _faults;
    AdvertEvents _events;
    bool _hasSlot = false;
    bool _loading = false;
    bool _loaded = false;
};

} // namespace Services
