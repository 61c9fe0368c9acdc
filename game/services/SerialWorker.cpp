/*
 * Jobs wait in a mutex-guarded queue that one thread empties from the front, and the lock is
 * released before a job runs.
 */
#include "game/services/SerialWorker.h"

namespace Services {

SerialWorker::SerialWorker()
    : _thread([this] { Loop(); })
{
}

SerialWorker::~SerialWorker()
{
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    _thread.join();
}

void SerialWorker::Run(Job job)
{
    {
        const std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

void SerialWorker::Loop()
{
    while (true) {
        Job job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            // Empty here can only mean stopping, since the wait ends on one or the other.
            if (_jobs.empty()) {
                return;
            }
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        // Runs unlocked, so a job may itself call Run.
        job();
    }
}

} // namespace Services
