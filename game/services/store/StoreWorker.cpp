/*
 * Wraps jobs as tasks for one thread, which opens the store within the first job and releases it
 * in a last task queued at destruction.
 */
#include "game/services/store/StoreWorker.h"

#include <spdlog/spdlog.h>

namespace Services {

StoreWorker::StoreWorker(Opener open)
    : _open(std::move(open))
{
}

StoreWorker::~StoreWorker()
{
    _thread.Run([this] { _store.reset(); });
}

void StoreWorker::Run(Job job)
{
    _thread.Run([this, job = std::move(job)] { job(Store()); });
}

IDocumentStore* StoreWorker::Store()
{
    if (!_opened) {
        // Set before the attempt, so a failed open is not repeated.
        _opened = true;
        try {
            _store = _open();
        } catch (const std::exception& error) {
            spdlog::warn("leaderboard store unavailable: {}", error.what());
        }
    }
    return _store.get();
}

} // namespace Services
