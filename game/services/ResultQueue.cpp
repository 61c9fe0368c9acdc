/*
 * Collects callbacks under a mutex and runs them in batches on the draining thread.
 */
#include "game/services/ResultQueue.h"

namespace Services {

void ResultQueue::Post(std::function<void()> result)
{
    const std::lock_guard lock(_mutex);
    _results.push_back(std::move(result));
}

std::size_t ResultQueue::Drain()
{
    std::vector<std::function<void()>> ready;
    {
        const std::lock_guard lock(_mutex);
        // Taking the batch out lets results run unlocked; one that calls Post would otherwise
        // deadlock.
        ready.swap(_results);
    }
    for (auto& result : ready) {
        result();
    }
    return ready.size();
}

std::size_t ResultQueue::Pending() const
{
    const std::lock_guard lock(_mutex);
    return _results.size();
}

} // namespace Services
