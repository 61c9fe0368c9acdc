#pragma once

#include "game/services/store/DocumentStore.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace Services {

// A thread that owns one document store and runs jobs on it in the order given, so
// the main loop never waits for the database. The store is opened on the thread by the
// first job; when it cannot be opened, each job is told through a null store. A worker
// that goes finishes the jobs already given (a post at quit still reaches the board).
class StoreWorker {
public:
    using Opener = std::function<std::unique_ptr<IDocumentStore>()>;
    using Job = std::function<void(IDocumentStore* store)>;

    explicit StoreWorker(Opener open);
    ~StoreWorker();
    StoreWorker(const StoreWorker&) = delete;
    StoreWorker& operator=(const StoreWorker&) = delete;

    void Run(Job job);

private:
    void Loop();

    Opener _open;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Job> _jobs;
    bool _stopping = false;
    std::thread _thread; // last: starts once everything above exists
};

} // namespace Services
