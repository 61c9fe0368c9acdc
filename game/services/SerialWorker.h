#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Services {

// A thread of its own that runs the jobs handed to it one after another, in the order
// given, so slow disk or database work never holds up the main loop. Going away, it
// first runs every job already handed over (a save or a post made at quit still lands),
// then joins.
class SerialWorker {
public:
    using Job = std::function<void()>;

    SerialWorker();
    ~SerialWorker();
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    void Run(Job job);

private:
    void Loop();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Job> _jobs;
    bool _stopping = false;
    std::thread _thread; // last: starts once everything above exists
};

} // namespace Services
