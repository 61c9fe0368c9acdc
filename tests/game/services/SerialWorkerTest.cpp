/*
 * Gives jobs to a SerialWorker and checks that one separate thread runs them in the order given.
 * Destroying the worker must first finish every job already accepted, so both tests end its scope
 * before reading the full list of results.
 */
#include "game/services/SerialWorker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>
#include <vector>

namespace {

TEST(SerialWorker, RunsJobsInTheOrderGivenOnAThreadOfItsOwn)
{
    std::vector<int> ran;
    std::thread::id worker;
    std::promise<void> last;
    {
        Services::SerialWorker jobs;
        for (int job = 0; job < 50; ++job) {
            jobs.Run([&ran, &worker, job] {
                ran.push_back(job);
                worker = std::this_thread::get_id();
            });
        }
        // Since jobs run in order, this one finishing means the 50 before it have too. Waiting for
        // it also makes it sound to read the worker's id from here.
        jobs.Run([&last] { last.set_value(); });
        last.get_future().wait();
        EXPECT_NE(worker, std::this_thread::get_id());
    }
    ASSERT_EQ(ran.size(), 50U);
    for (int job = 0; job < 50; ++job) {
        EXPECT_EQ(ran[job], job);
    }
}

TEST(SerialWorker, GoingAwayRunsEveryJobAlreadyHandedOver)
{
    std::promise<void> gate;
    std::vector<int> ran;
    // The first job holds the thread, so the others still wait when the worker goes.
    std::thread opener;
    {
        Services::SerialWorker jobs;
        // The shared form of the future can be copied, and so can the job that holds it.
        jobs.Run([future = gate.get_future().share()] { future.wait(); });
        for (int job = 0; job < 3; ++job) {
            jobs.Run([&ran, job] { ran.push_back(job); });
        }
        // The gate needs its own thread because this one is about to block in the worker's
        // destructor. The short sleep gives the destructor time to begin while the jobs still
        // wait. The thread is declared outside the scope so it can be joined afterwards.
        opener = std::thread([&gate] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            gate.set_value();
        });
    }
    opener.join();
    EXPECT_EQ(ran, (std::vector<int> { 0, 1, 2 }));
}

} // namespace
