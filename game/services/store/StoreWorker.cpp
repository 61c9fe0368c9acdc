#include "game/services/store/StoreWorker.h"

#include <spdlog/spdlog.h>

namespace Services {

StoreWorker::StoreWorker(Opener open)
    : _open(std::move(open))
    , _thread([this] { Loop(); })
{
}

StoreWorker::~StoreWorker()
{
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    _thread.join();
}

void StoreWorker::Run(Job job)
{
    {
        const std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

void StoreWorker::Loop()
{
    std::unique_ptr<IDocumentStore> store;
    bool opened = false;
    while (true) {
        Job job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_jobs.empty()) {
                return;
            }
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        if (!opened) {
            opened = true;
            try {
                store = _open();
            } catch (const std::exception& error) {
                spdlog::warn("leaderboard store unavailable: {}", error.what());
            }
        }
        job(store.get());
    }
}

} // namespace Services
