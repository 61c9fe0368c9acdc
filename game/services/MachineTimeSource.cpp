/*
 * Takes the system clock's time at the request, cut to whole seconds, and posts the answer instead
 * of calling it directly.
 */
#include "game/services/MachineTimeSource.h"

#include "game/services/ResultQueue.h"

namespace Services {

void MachineTimeSource::Request(std::function<void(TimeFetchResult)> answer)
{
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    _results->Post([answer = std::move(answer), now] { answer({ now, {} }); });
}

} // namespace Services
