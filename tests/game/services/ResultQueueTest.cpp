/*
 * Posts closures to a ResultQueue, some from worker threads, and checks that they run only inside
 * Drain, on the thread that calls it. Drain returns how many it ran and leaves anything posted
 * meanwhile for the next call. Generation adds a second filter: a guarded callback still comes out
 * of the queue, but does nothing once its generation has passed or its owner is gone.
 */
#include "game/services/ResultQueue.h"

#include "game/services/Generation.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(ResultQueue, AnswersFromWorkersRunOnTheDrainingThreadInPostingOrder)
{
    Services::ResultQueue queue;
    std::vector<int> ran;
    std::vector<std::thread::id> threads;
    std::vector<std::thread> workers;
    for (int worker = 0; worker < 4; ++worker) {
        workers.emplace_back([&queue, &ran, &threads, worker] {
            for (int index = 0; index < 50; ++index) {
                // The number carries both parts: 207 is item 7 of worker 2. The two vectors need
                // no lock because the closures touching them run only in Drain.
                queue.Post([&ran, &threads, value = worker * 100 + index] {
                    ran.push_back(value);
                    threads.push_back(std::this_thread::get_id());
                });
            }
        });
    }
    // Joined before draining, so all 4 * 50 = 200 posts are in the queue and the count is exact.
    for (auto& worker : workers) {
        worker.join();
    }
    EXPECT_TRUE(ran.empty()) << "nothing runs before the main loop drains";
    EXPECT_EQ(queue.Drain(), 200u);
    ASSERT_EQ(ran.size(), 200u);
    for (const auto id : threads) {
        EXPECT_EQ(id, std::this_thread::get_id());
    }
    // Each worker's answers keep their order.
    std::vector<int> last(4, -1);
    // Workers may interleave freely, so only the order within one worker is checked. Starting from
    // -1 lets item 0 pass.
    for (const int value : ran) {
        EXPECT_GT(value % 100, last[value / 100]);
        last[value / 100] = value % 100;
    }
}

TEST(ResultQueue, WhatAnAnswerPostsWaitsForTheNextDrain)
{
    Services::ResultQueue queue;
    int second = 0;
    queue.Post([&] { queue.Post([&] { ++second; }); });
    // Draining until the queue is empty would return 2 here, and an answer that keeps posting
    // could hold the main loop forever.
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(second, 1);
}

TEST(Generation, AnswersOfAnEarlierGenerationOrOfAGoneOwnerAreDropped)
{
    Services::ResultQueue queue;
    std::vector<std::string> applied;
    auto owner = std::make_unique<Services::Generation>();
    auto stale = owner->Guard([&](int value) { applied.push_back("stale " + std::to_string(value)); });
    // Ends the generation that the first guard belongs to; the two guards made next belong to the
    // new one.
    owner->Raise();
    auto current = owner->Guard([&](int value) { applied.push_back("current " + std::to_string(value)); });
    auto orphan = owner->Guard([&] { applied.push_back("orphan"); });
    queue.Post([&stale] { stale(1); });
    queue.Post([&current] { current(2); });
    queue.Drain();
    // The orphan guard is of the newest generation, so only the owner's end can silence it. It has
    // to notice that without reading the destroyed object.
    owner.reset();
    queue.Post([&orphan] { orphan(); });
    queue.Drain();
    EXPECT_EQ(applied, (std::vector<std::string> { "current 2" }));
}

} // namespace
