#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "game/services/ranking/RankCache.h"
#include "game/services/ranking/RankEstimate.h"
#include "game/services/store/DocumentStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;
using Services::RankingData;

TEST(RankingRows, MalformedDocumentsAreLeftOutAndRanksStayConsecutive)
{
    const std::vector<Services::StoredDocument> documents = {
        { "a", { { "Id", "a" }, { "Name", "Ari" }, { "Score", 900 }, { "Tier", 7 } } },
        { "b", { { "Id", "b" }, { "Name", 12 }, { "Score", 800 }, { "Tier", 7 } } },
        { "c", { { "Id", "c" }, { "Name", "Cy" }, { "Score", "700" }, { "Tier", 7 } } },
        { "d", { { "Id", "d" }, { "Name", "Di" }, { "Score", 600 }, { "Tier", 1e10 } } },
        { "e", { { "Id", "e" }, { "Name", "Ed" }, { "Score", 5000000000LL }, { "Tier", 1 } } },
        { "f", { { "Name", "no id" }, { "Score", 400 }, { "Tier", 1 } } },
        { "g", { { "Id", "g" }, { "Name", std::string(40, 'x') }, { "Score", 300 }, { "Tier", 999 } } },
    };
    const auto rows = Services::RowsFromDocuments(documents);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (RankingData { 1, 900, 7, "Ari", "a" }));
    EXPECT_EQ(rows[1], (RankingData { 2, 300, 999, std::string(RankingData::MaxNameLength, 'x'), "g" }))
        << "a tier past the table is kept here and clamped where its sprite is taken";
}

TEST(RankingRows, NamesAreCutByCharacterNeverInsideOne)
{
    EXPECT_EQ(Services::CutName("가나다라", 2), "가나");
    EXPECT_EQ(Services::CutName("ab", 5), "ab");
    EXPECT_EQ(Services::CutName("a\xC3\xA9z", 2), "a\xC3\xA9");
}

class RankCacheTest : public testing::Test {
protected:
    Values::DateTime At(int minutes, int seconds = 0)
    {
        return Values::DateTime { Values::DateTime::FromIso("2026-12-25T10:00:00Z")->Utc + std::chrono::minutes(minutes)
                + std::chrono::seconds(seconds),
            std::chrono::minutes(0) };
    }

    Testing::TempDir _folder;
    Engine::Preferences _preferences { _folder.Path() / "prefs.json" };
};

TEST_F(RankCacheTest, RefreshesOnlyWhenEmptyStrictlyOlderThanFifteenMinutesOrFromTheFuture)
{
    Services::RankCache cache(_preferences);
    EXPECT_TRUE(cache.NeedRefresh(At(0))) << "empty";
    cache.Replace({ { 1, 10, 1, "a", "a" } }, At(0));
    EXPECT_FALSE(cache.NeedRefresh(At(15)));
    EXPECT_TRUE(cache.NeedRefresh(At(15, 1)));
    EXPECT_TRUE(cache.NeedRefresh(At(-1))) << "the clock went back";
}

TEST_F(RankCacheTest, SurvivesARestartAndTreatsUnreadableValuesAsAbsent)
{
    Services::RankCache(_preferences).Replace({ { 1, 10, 2, "a", "me" }, { 2, 5, 1, "b", "b" } }, At(0));
    Engine::Preferences reloaded(_folder.Path() / "prefs.json");
    const Services::RankCache restarted(reloaded);
    ASSERT_EQ(restarted.Ranks().size(), 2u);
    EXPECT_EQ(restarted.LastFetch().Utc, At(0).Utc);
    EXPECT_FALSE(restarted.NeedRefresh(At(10)));
    EXPECT_EQ(restarted.Mine("me")->rank, 1);
    EXPECT_FALSE(restarted.Mine(""));

    for (const auto& [ranks, time] : { std::pair { "not json", "\"2026\"" }, std::pair { "{\"rank\":1}", "12" },
             std::pair { "[{\"rank\":\"x\"}]", "\"garbage\"" } }) {
        reloaded.SetString(Services::RankCache::RanksKey, ranks);
        reloaded.SetString(Services::RankCache::TimeKey, time);
        const Services::RankCache damaged(reloaded);
        EXPECT_TRUE(damaged.Ranks().empty()) << ranks;
        EXPECT_FALSE(damaged.LastFetch().IsSet()) << time;
        EXPECT_TRUE(damaged.NeedRefresh(At(0)));
    }
}

TEST(RankEstimate, FromTheLastRowOfTheBoard)
{
    const std::vector<RankingData> board = { { 1, 500, 3, "a", "a" }, { 2, 400, 3, "b", "b" } };
    Engine::Random random(3);
    struct Case {
        const char* name;
        std::vector<RankingData> rows;
        std::int64_t score;
        bool signedIn;
        int low;
        int high;
    };
    // With 100 records: E = 100 x 0.5 x 400 / score.
    const Case cases[] = {
        { "guest", board, 100, false, -1, -1 },
        { "empty board", {}, 100, true, -1, -1 },
        { "score 0", board, 0, true, -1, -1 },
        { "equal to the last row", board, 400, true, 2, 2 },
        { "below the last row: E = 200", board, 100, true, 201, 397 },
        { "above the last row: E = 20", board, 1000, true, 21, 37 },
        { "empty range: E = 2, next below the last row", board, 10000, true, 3, 3 },
        { "tiny score: E clamped", board, 1, true, 20001, 39997 },
    };
    for (const auto& c : cases) {
        for (int draw = 0; draw < 20; ++draw) {
            const int rank = Services::EstimateRank(c.rows, c.score, c.signedIn, 100, random);
            EXPECT_GE(rank, c.low) << c.name;
            EXPECT_LE(rank, c.high) << c.name;
        }
    }
    const std::vector<RankingData> huge = { { 1, 2'000'000'000, 3, "a", "a" } };
    EXPECT_GT(Services::EstimateRank(huge, 1, true, 1'000'000, random), 0) << "no overflow past int";
}

} // namespace
