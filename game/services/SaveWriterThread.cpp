/*
 * Writes files on one worker thread and hands the answers back to the thread that collects them.
 * Write queues a job, Run takes jobs in order and stores each result with its answers in _ended,
 * and Deliver calls them, reached through the ResultQueue or from Finish. The mutex guards the
 * queue, the ended list and both flags, and is released during disk writes and answers.
 */
#include "game/services/SaveWriterThread.h"

#include "game/services/ResultQueue.h"

#include <algorithm>

namespace Services {

SaveWriterThread::SaveWriterThread(std::unique_ptr<ISaveWriter> disk, std::shared_ptr<ResultQueue> answers)
    : _disk(std::move(disk))
    , _answers(std::move(answers))
    , _thread([this] { Run(); })
{
}

// Run leaves only once the queue is empty, so the join waits for every queued write. Answers not
// delivered by then are dropped.
SaveWriterThread::~SaveWriterThread()
{
    {
        const std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_one();
    _thread.join();
}

void SaveWriterThread::Write(const std::filesystem::path& path, std::string text, Done done)
{
    {
        const std::lock_guard lock(_mutex);
        const auto same
            = std::find_if(_queued.begin(), _queued.end(), [&path](const Job& job) { return job.Path == path; });
        // A write still queued for this path takes the newer text, and both answers get that one
        // write's result. The worker needs no second wake, as the queue was not empty.
        if (same != _queued.end()) {
            same->Text = std::move(text);
            same->Answers.push_back(std::move(done));
            return;
        }
        _queued.push_back({ path, std::move(text), {} });
        _queued.back().Answers.push_back(std::move(done));
    }
    _wake.notify_one();
}

void SaveWriterThread::Run()
{
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stop || !_queued.empty(); });
        if (_queued.empty()) {
            return; // stopping, and everything handed over is written
        }
        Job job = std::move(_queued.front());
        _queued.pop_front();
        _inFlight = true;
        lock.unlock();
        Failure result;
        // The result is used right after the call, so _disk must answer before its Write returns.
        _disk->Write(job.Path, job.Text, [&result](const Failure& failure) { result = failure; });
        lock.lock();
        _inFlight = false;
        _ended.push_back({ std::move(job.Answers), std::move(result) });
        if (_answers) {
            // The weak pointer keeps a result drained after this object is gone from touching it.
            _answers->Post([this, alive = std::weak_ptr<bool>(_alive)] {
                if (alive.lock()) {
                    Deliver();
                }
            });
        }
        _idle.notify_all();
    }
}

void SaveWriterThread::Deliver()
{
    std::vector<Ended> ended;
    {
        const std::lock_guard lock(_mutex);
        ended.swap(_ended);
    }
    // Answers run without the lock, so they can call Write themselves.
    for (Ended& write : ended) {
        for (Done& answer : write.Answers) {
            if (answer) {
                answer(write.Result);
            }
        }
    }
}

void SaveWriterThread::Finish()
{
    // An answer may hand over a write of its own (a save's answer keeps a backup copy),
    // so finishing goes on until a round of answers has started none.
    for (;;) {
        {
            std::unique_lock lock(_mutex);
            _idle.wait(lock, [this] { return _queued.empty() && !_inFlight; });
        }
        Deliver();
        const std::lock_guard lock(_mutex);
        if (_queued.empty()) {
            return;
        }
    }
}

std::size_t SaveWriterThread::Waiting() const
{
    const std::lock_guard lock(_mutex);
    return _queued.size() + (_inFlight ? 1 : 0);
}

} // namespace Services
