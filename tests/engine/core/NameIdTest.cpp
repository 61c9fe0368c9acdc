/*
 * Checks how texts are interned into ids: equal texts give equal ids, an id gives its text back,
 * and a lookup with Find does not add a name. NameId is used through static calls that take no
 * table, so the texts here carry their own prefix to keep apart from names interned elsewhere in
 * the process. The last two tests cover what is harder to keep: text that stays in place as names
 * are added, and agreement between threads.
 */
#include "engine/core/NameId.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Engine::NameId;

TEST(NameId, EqualTextsGiveEqualIdsAndTheTextBack)
{
    const NameId attack = NameId::Of("NameIdTest.Attack");
    // The text is put together at run time, so equality cannot come from two identical literals
    // sharing one address.
    EXPECT_EQ(attack, NameId::Of(std::string("NameIdTest.") + "Attack"));
    EXPECT_EQ(attack.View(), "NameIdTest.Attack");
    EXPECT_FALSE(attack == NameId::Of("NameIdTest.attack"));
    EXPECT_FALSE(attack == NameId::Of("NameIdTest.Attack "));
    EXPECT_FALSE(attack.IsEmpty());

    EXPECT_EQ(NameId(), NameId::Of(""));
    EXPECT_TRUE(NameId().IsEmpty());
    EXPECT_EQ(NameId().View(), "");
}

TEST(NameId, FindGivesOnlyNamesInternedBeforeAndDoesNotAddThem)
{
    EXPECT_FALSE(NameId::Find("NameIdTest.NeverInterned").has_value());
    // The second lookup would succeed if the first had added the name.
    EXPECT_FALSE(NameId::Find("NameIdTest.NeverInterned").has_value());

    const NameId made = NameId::Of("NameIdTest.Made");
    const auto found = NameId::Find("NameIdTest.Made");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, made);
    EXPECT_TRUE(NameId::Find("").has_value());
}

TEST(NameId, AnIdKeepsItsTextWhileTheTableGrows)
{
    const NameId early = NameId::Of("NameIdTest.Early");
    // The address is kept, not a copy: a table that moved its strings while growing would give
    // another address below.
    const std::string* text = &early.Str();
    for (int i = 0; i < 20000; ++i) {
        NameId::Of("NameIdTest.Grow" + std::to_string(i));
    }
    EXPECT_EQ(&NameId::Of("NameIdTest.Early").Str(), text);
    EXPECT_EQ(early.View(), "NameIdTest.Early");
}

// Matches simulated on several threads intern the same names at once: each name must
// end up with one id whichever thread came first.
TEST(NameId, ThreadsInterningTheSameNamesAtOnceAgreeOnEveryId)
{
    constexpr int Threads = 8;
    constexpr int Names = 2000;
    std::vector<std::string> names;
    for (int i = 0; i < Names; ++i) {
        names.push_back("NameIdTest.Shared" + std::to_string(i));
    }
    std::vector<std::vector<NameId>> seen(Threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < Threads; ++t) {
        workers.emplace_back([t, &names, &seen] {
            std::vector<int> order(Names);
            for (int i = 0; i < Names; ++i) {
                order[i] = i;
            }
            // Seeding with the thread number gives each thread its own repeatable order, so
            // different threads can be first for different names.
            std::shuffle(order.begin(), order.end(), std::mt19937(static_cast<unsigned>(t)));
            seen[t].resize(Names);
            for (const int i : order) {
                // Each thread writes only to its own seen[t], and the outer vector got its size
                // before the threads started, so no lock is needed.
                seen[t][i] = NameId::Of(names[i]);
            }
        });
    }
    for (auto& worker : workers) {
        worker.join();
    }
    for (int i = 0; i < Names; ++i) {
        EXPECT_EQ(seen[0][i].View(), names[i]);
        for (int t = 1; t < Threads; ++t) {
            ASSERT_EQ(seen[t][i], seen[0][i]) << names[i] << " on thread " << t;
        }
    }
}

} // namespace
