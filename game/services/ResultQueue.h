#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace Services {

// Where answers from worker threads wait for the main loop. Post is safe from any
// thread; Drain runs on the main loop only, so game code never runs on another thread.
class ResultQueue {
public:
    void Post(std::function<void()> result);
    // Runs, in posting order, what was posted before the call; what those post in turn
    // waits for the next drain. Returns how many ran.
    std::size_t Drain();
    std::size_t Pending() const;

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _results;
};

} // namespace Services
