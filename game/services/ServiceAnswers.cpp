/*
 * Turns an operation's injected fault, if the plan gives one, into the refusal, damage flag and
 * delay its caller acts on.
 */
#include "game/services/ServiceAnswers.h"

namespace Services {

ServiceAnswers::Call ServiceAnswers::Begin(std::string_view operation)
{
    Call call;
    if (const auto fault = _faults.Take(operation)) {
        call.Delay = fault->DelaySeconds;
        call.Garbage = fault->Garbage;
        // A fault naming success still brings its delay and garbage.
        if (fault->Status && *fault->Status != ServiceStatus::Success) {
            call.Refused = true;
            call.Status = *fault->Status;
        }
    }
    return call;
}

} // namespace Services
