/*
 * Checks the thread that takes save writes off the caller's hands. A write goes from the caller to
 * the worker, then to the disk object, and its answer comes back through a ResultQueue to be run
 * by Drain or Finish. GatedDisk stops the worker inside a write until the test gives it a permit,
 * which makes the moments with one write running and others waiting repeatable. The last test uses
 * the real file writer instead, to check what destruction leaves on disk.
 */
#include "game/services/SaveWriterThread.h"

#include "engine/core/FileSystem.h"
#include "game/services/AtomicFileWriter.h"
#include "game/services/ResultQueue.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using Failure = Services::ISaveWriter::Failure;

// A disk that holds each write until the test lets it go, and records what it wrote.
class GatedDisk final : public Services::ISaveWriter {
public:
    // Lives outside the disk because the writer owns the disk, while the test still needs the gate
    // and the records. Mutex guards what both threads touch during a write.
    struct Shared {
        std::mutex Mutex;
        std::condition_variable Changed;
        int Open = 0; // writes let through
        std::vector<std::pair<std::string, std::string>> Written; // file name, text
        std::vector<std::thread::id> Threads;
        std::optional<std::string> FailWith;
    };

    explicit GatedDisk(Shared& shared)
        : _shared(shared)
    {
    }
    // The thread id is recorded before the wait and the text after it, so a held write counts as
    // started but not as written. The mutex is still held when done is called, so done must not
    // wait for this disk.
    void Write(const std::filesystem::path& path, std::string text, Done done) override
    {
        std::unique_lock lock(_shared.Mutex);
        _shared.Threads.push_back(std::this_thread::get_id());
        _shared.Changed.notify_all();
        // Waiting releases the mutex, which lets the test hand out permits. One given earlier is
        // not lost, since the count is checked before sleeping.
        _shared.Changed.wait(lock, [this] { return _shared.Open > 0; });
        --_shared.Open;
        _shared.Written.emplace_back(path.filename().string(), text);
        done(_shared.FailWith);
    }

private:
    Shared& _shared;
};

// The writer must stay the last member: it is built from disk and queue, and being destroyed first
// it stops using them before they go.
struct WriterRig {
    WriterRig()
        : queue(std::make_shared<Services::ResultQueue>())
        , writer(std::make_unique<GatedDisk>(disk), queue)
    {
    }
    void Open(int writes)
    {
        const std::lock_guard lock(disk.Mutex);
        // Permits add up and each write uses one, so a test must give at least as many as the
        // writes it expects, or Finish never returns.
        disk.Open += writes;
        disk.Changed.notify_all();
    }
    // Blocks until the disk has been asked for `writes` writes in all.
    void AwaitStarted(std::size_t writes)
    {
        std::unique_lock lock(disk.Mutex);
        disk.Changed.wait(lock, [&] { return disk.Threads.size() >= writes; });
    }

    GatedDisk::Shared disk;
    std::shared_ptr<Services::ResultQueue> queue;
    Services::SaveWriterThread writer;
};

TEST(SaveWriterThread, OneWriteInFlightAndTheNewestWaitingTextWins)
{
    WriterRig rig;
    std::vector<std::string> answers;
    const auto answer = [&answers](std::string name) {
        return [&answers, name](const Failure& failure) { answers.push_back(name + (failure ? " failed" : " ok")); };
    };
    rig.writer.Write("save", "state 1", answer("1"));
    // Without this wait, state 1 might still be queued when state 2 arrives and be replaced by it,
    // leaving one write instead of two.
    rig.AwaitStarted(1);
    // While 1 is on the disk, 2 and 3 wait; 3 replaces 2, so the file is written twice.
    rig.writer.Write("save", "state 2", answer("2"));
    rig.writer.Write("save", "state 3", answer("3"));
    EXPECT_EQ(rig.writer.Waiting(), 2U) << "the one in flight and one waiting text";
    rig.Open(2);
    // Finish runs the answers as well; nothing else in this test drains the queue. Once it returns
    // no write is running, so the records are read without the lock.
    rig.writer.Finish();
    ASSERT_EQ(rig.disk.Written.size(), 2U);
    EXPECT_EQ(rig.disk.Written[0].second, "state 1");
    EXPECT_EQ(rig.disk.Written[1].second, "state 3");
    EXPECT_EQ(answers, (std::vector<std::string> { "1 ok", "2 ok", "3 ok" }))
        << "the replaced write is answered by the write that carried its state";
    for (const auto id : rig.disk.Threads) {
        EXPECT_NE(id, std::this_thread::get_id()) << "the disk is written off the calling thread";
    }
}

TEST(SaveWriterThread, AnswersWaitForTheMainLoopAndCarryTheFailure)
{
    WriterRig rig;
    // Set before the first write, so the worker cannot be reading it at the same time.
    rig.disk.FailWith = "disk full";
    std::optional<Failure> answer;
    rig.writer.Write("save", "state", [&answer](const Failure& failure) { answer = failure; });
    rig.Open(1);
    // The write ends on the thread; its answer is posted, never run there.
    while (rig.queue->Pending() == 0) {
        std::this_thread::yield();
    }
    EXPECT_FALSE(answer);
    rig.queue->Drain();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->value_or(""), "disk full");
}

TEST(SaveWriterThread, FilesAreNotMergedAndKeepTheirOrder)
{
    WriterRig rig;
    rig.writer.Write("save", "a", nullptr);
    // Holds the first save on the disk so that the next three really queue up. The second save
    // must then neither jump ahead of backup-1 nor be dropped. A null callback means nobody wants
    // the answer.
    rig.AwaitStarted(1);
    rig.writer.Write("backup-1", "a", nullptr);
    rig.writer.Write("save", "b", nullptr);
    rig.writer.Write("backup-2", "b", nullptr);
    rig.Open(4);
    rig.writer.Finish();
    const std::vector<std::pair<std::string, std::string>> expected { { "save", "a" }, { "backup-1", "a" },
        { "save", "b" }, { "backup-2", "b" } };
    EXPECT_EQ(rig.disk.Written, expected);
}

// A save's answer keeps a backup copy; a quit's finish must not leave that copy unwritten.
TEST(SaveWriterThread, FinishWaitsForWritesTheAnswersHandOver)
{
    WriterRig rig;
    bool copyAnswered = false;
    // This answer runs inside Finish and queues another write, so Finish has to look for new work
    // after running answers. The second permit is for that copy.
    rig.writer.Write("save", "state", [&](const Failure&) {
        rig.writer.Write("backup-1", "state", [&copyAnswered](const Failure&) { copyAnswered = true; });
    });
    rig.Open(2);
    rig.writer.Finish();
    const std::vector<std::pair<std::string, std::string>> expected { { "save", "state" }, { "backup-1", "state" } };
    EXPECT_EQ(rig.disk.Written, expected);
    EXPECT_TRUE(copyAnswered);
    EXPECT_EQ(rig.writer.Waiting(), 0U);
}

// Going away (the end of a run, a restart) writes what waits; its answers are dropped.
TEST(SaveWriterThread, GoingAwayWritesWhatWaitsAndDropsTheAnswers)
{
    const Testing::TempDir dir;
    auto queue = std::make_shared<Services::ResultQueue>();
    bool answered = false;
    {
        // Leaving this scope destroys the writer, which must block until the waiting text is on
        // disk, as the file is read right afterwards.
        Services::SaveWriterThread writer(std::make_unique<Services::AtomicFileWriter>(), queue);
        writer.Write(dir.Path() / "save", "first", [&answered](const Failure&) { answered = true; });
        writer.Write(dir.Path() / "save", "last", [&answered](const Failure&) { answered = true; });
    }
    // Holds whether the first text was written and then overwritten or was replaced while it
    // waited.
    EXPECT_EQ(Engine::ReadFile(dir.Path() / "save").value_or(""), "last");
    // Draining shows that even an answer already posted to the queue stays silent once its writer
    // is gone.
    queue->Drain();
    EXPECT_FALSE(answered);
}

} // namespace
