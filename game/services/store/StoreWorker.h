#pragma once

#include "game/services/SerialWorker.h"
#include "game/services/store/DocumentStore.h"

#include <functional>
#include <memory>

namespace Services {

// A thread that owns one document store and runs jobs on it in the order given, so
// the main loop never waits for the database. The store is opened on the thread by the
// first job; when it cannot be opened, each job is told through a null store. A worker
// that goes finishes the jobs already given (a post at quit still reaches the board)
// and closes the store on its thread.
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
    // Both touched on the worker's thread only.
    IDocumentStore* Store();

    Opener _open;
    std::unique_ptr<IDocumentStore> _store;
    bool _opened = false;
    SerialWorker _thread; // last: joined before the store goes
};

} // namespace Services
