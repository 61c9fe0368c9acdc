#pragma once

#include "game/services/ISaveWriter.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Services {

class ResultQueue;

// Runs another writer's file writes (temporary file, flush, rename) on a thread of its
// own, so a save costs the main loop only the hand-over. One write is in flight at a
// time; a text handed over while an earlier one for the same file still waits replaces
// it, so the newest state wins and the file is written once. The replaced write's
// answer is the answer of the write that carried its state. Answers are posted to the
// main loop's queue. Going away, it writes what waits and then stops; answers not yet
// delivered are dropped.
class SaveWriterThread final : public ISaveWriter {
public:
    // `disk` writes on whichever thread calls it and answers inside Write.
    SaveWriterThread(std::unique_ptr<ISaveWriter> disk, std::shared_ptr<ResultQueue> answers);
    SaveWriterThread(const SaveWriterThread&) = delete;
    SaveWriterThread& operator=(const SaveWriterThread&) = delete;
    ~SaveWriterThread() override;

    void Write(const std::filesystem::path& path, std::string text, Done done) override;
    // Waits for the thread to end every write handed over, then runs their answers here,
    // including the writes those answers hand over.
    void Finish() override;
    // Writes handed over and not yet ended, the one in flight included.
    std::size_t Waiting() const;

private:
    struct Job {
        std::filesystem::path Path;
        std::string Text;
        std::vector<Done> Answers;
    };
    struct Ended {
        std::vector<Done> Answers;
        Failure Result;
    };

    void Run();
    // Runs the answers of the writes that have ended (main loop only).
    void Deliver();

    std::unique_ptr<ISaveWriter> _disk;
    std::shared_ptr<ResultQueue> _answers;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<Job> _queued;
    bool _inFlight = false;
    bool _stop = false;
    std::vector<Ended> _ended;
    // Deliveries posted to the queue check it, so none runs once this is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::thread _thread;
};

} // namespace Services
