#pragma once

#include "game/services/HttpTimeFetch.h"

#include <functional>

namespace Services {

// Where the network clock gets the instant of now from.
class ITimeSource {
public:
    virtual ~ITimeSource() = default;
    // Starts one request; `answer` runs later on the main loop, exactly once, unless the
    // source is dropped first.
    virtual void Request(std::function<void(TimeFetchResult)> answer) = 0;
};

} // namespace Services
