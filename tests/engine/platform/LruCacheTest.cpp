/*
 * Fixes the eviction order of the cache: when a new key exceeds the capacity, the entry whose last
 * Find or Insert lies furthest back is dropped. Inserting a key again counts as a use, and a
 * capacity of zero behaves like one.
 */
#include "engine/platform/sdl/LruCache.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Cache = Engine::LruCache<std::string, int>;

TEST(LruCache, ForgetsTheEntryUsedLongestAgo)
{
    Cache cache(3);
    cache.Insert("a", 1);
    cache.Insert("b", 2);
    cache.Insert("c", 3);
    ASSERT_NE(cache.Find("a"), nullptr); // "a" is now the newest; "b" the oldest
    cache.Insert("d", 4);

    EXPECT_EQ(cache.Size(), 3u);
    EXPECT_EQ(cache.Find("b"), nullptr);
    // Find gives null for a missing key, so this must stop the test before the next line
    // dereferences the result.
    ASSERT_NE(cache.Find("a"), nullptr);
    EXPECT_EQ(*cache.Find("a"), 1);
    EXPECT_EQ(*cache.Find("c"), 3);
    EXPECT_EQ(*cache.Find("d"), 4);
}

TEST(LruCache, InsertingAnExistingKeyReplacesAndRefreshesIt)
{
    Cache cache(2);
    cache.Insert("a", 1);
    cache.Insert("b", 2);
    // The size stays 2 and "b" becomes the oldest, so inserting "c" drops "b" and not "a".
    cache.Insert("a", 10);
    cache.Insert("c", 3);

    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(cache.Find("b"), nullptr);
    ASSERT_NE(cache.Find("a"), nullptr);
    EXPECT_EQ(*cache.Find("a"), 10);
}

TEST(LruCache, ZeroCapacityStillHoldsTheLatestEntry)
{
    Cache cache(0);
    cache.Insert("a", 1);
    cache.Insert("b", 2);
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(cache.Find("a"), nullptr);
    EXPECT_NE(cache.Find("b"), nullptr);
}

} // namespace
