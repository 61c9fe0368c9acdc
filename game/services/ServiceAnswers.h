#pragma once

#include "game/services/FaultPlan.h"
#include "game/services/ServiceStatus.h"

#include <functional>
#include <string_view>

namespace Services {

// Runs an answer `seconds` of game time from now, on the main loop.
using LaterFunction = std::function<void(double seconds, std::function<void()> answer)>;

// How the local stand-ins answer: each call looks up its operation's injected fault,
// which may force a status, damage the data or add a delay, and the answer always
// comes later in game time, never inside the call.
class ServiceAnswers {
public:
    ServiceAnswers(FaultPlan& faults, LaterFunction later)
        : _faults(faults)
        , _later(std::move(later))
    {
    }

    struct Call {
        // The fault forced a status other than success: the operation must not act.
        bool Refused = false;
        ServiceStatus Status = ServiceStatus::Success;
        bool Garbage = false;
        double Delay = 0.0;
    };

    Call Begin(std::string_view operation);
    void Later(const Call& call, std::function<void()> answer) const { _later(call.Delay, std::move(answer)); }

private:
    FaultPlan& _faults;
    LaterFunction _later;
};

} // namespace Services
