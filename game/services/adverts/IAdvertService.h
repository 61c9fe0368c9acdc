#pragma once

#include <functional>
#include <string>

namespace Services {

// What a rewarded advert reports, always on the main loop.
struct AdvertEvents {
    std::function<void()> Loaded;
    std::function<void()> RewardEarned;
    std::function<void()> Closed;
};

// A rewarded-video advertising service with one advert slot.
class IAdvertService {
public:
    virtual ~IAdvertService() = default;
    virtual void Initialise() = 0;
    virtual void MakeSlot(const std::string& unitId, AdvertEvents events) = 0;
    // Starts loading an advert; Loaded follows when one is ready (or never).
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    // Shows the loaded advert; false when it could not be shown.
    virtual bool Show() = 0;
};

// Where the local advert service plays its advert: a full-screen view with a countdown.
// `closed` tells whether the advert ran to its end.
class IAdvertScreen {
public:
    virtual ~IAdvertScreen() = default;
    virtual void Play(double seconds, std::function<void(bool watchedToEnd)> closed) = 0;
};

} // namespace Services
