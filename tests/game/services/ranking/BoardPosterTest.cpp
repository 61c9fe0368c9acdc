#include "game/services/ranking/BoardPoster.h"

#include "game/services/store/SqliteDocumentStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using Services::PostOutcome;
using Services::Rank;

// A board of at most three players over a real store; "count" as the clients keep it.
class BoardPosterTest : public testing::Test {
protected:
    static constexpr int MaxRecords = 3;

    void Player(const std::string& id, int score)
    {
        _store.Set("leaderboard", id, Rank { id, id, score, 1 }.ToFields());
    }
    void Counter(int count) { _store.Set("leaderboard", "count", { { "count", count } }); }
    std::optional<int> ScoreOf(const std::string& id)
    {
        const auto document = _store.Get("leaderboard", id);
        return document ? std::optional<int>(document->at("Score").get<int>()) : std::nullopt;
    }
    int StoredCounter() { return _store.Get("leaderboard", "count")->at("count").get<int>(); }

    Testing::TempDir _folder;
    Services::SqliteDocumentStore _store { _folder.Path() / "board.db" };
    Services::BoardPoster _poster { MaxRecords };
};

TEST_F(BoardPosterTest, EachBranchOfAPost)
{
    struct Case {
        const char* name;
        bool full;
        bool hasRecord;
        int score; // the lowest other player has 50
        PostOutcome outcome;
        std::optional<int> myScoreAfter;
        bool lowestStays;
        int counterAfter;
    };
    const Case cases[] = {
        { "room, new", false, false, 10, PostOutcome::Added, 10, true, 2 },
        { "room, own record", false, true, 10, PostOutcome::Updated, 10, true, 1 },
        { "full, new, above lowest", true, false, 60, PostOutcome::ReplacedLowest, 60, false, 3 },
        { "full, new, equal to lowest", true, false, 50, PostOutcome::ReplacedLowest, 50, false, 3 },
        { "full, new, below lowest", true, false, 40, PostOutcome::Unchanged, std::nullopt, true, 3 },
        { "full, own record, above lowest", true, true, 70, PostOutcome::Updated, 70, true, 3 },
        { "full, own record, below lowest", true, true, 20, PostOutcome::Removed, std::nullopt, true, 2 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TempDir folder;
        Services::SqliteDocumentStore store(folder.Path() / "board.db");
        auto set = [&](const std::string& id, int score) {
            store.Set("leaderboard", id, Rank { id, id, score, 1 }.ToFields());
        };
        set("low", 50);
        set("high", 90);
        if (c.hasRecord) {
            // Own document written under another name, as on another device.
            store.Set("leaderboard", "me", Rank { "me", "old name", 55, 1 }.ToFields());
        } else if (c.full) {
            set("mid", 80);
        }
        // The counter is what the clients believe, which need not be the truth.
        store.Set("leaderboard", "count", { { "count", c.full ? MaxRecords : 1 } });

        Services::BoardPoster poster(MaxRecords);
        EXPECT_EQ(poster.Post(store, Rank { "me", "Me", c.score, 4 }), c.outcome);

        const auto me = store.Get("leaderboard", "me");
        EXPECT_EQ(me ? std::optional<int>(me->at("Score").get<int>()) : std::nullopt, c.myScoreAfter);
        if (me) {
            EXPECT_EQ(me->at("Name"), "Me");
            EXPECT_EQ(me->at("Tier"), 4);
            EXPECT_EQ(me->at("Id"), "me") << "an update writes no Id, an add writes it";
        }
        EXPECT_EQ(store.Get("leaderboard", "low").has_value(), c.lowestStays);
        EXPECT_EQ(store.Get("leaderboard", "count")->at("count"), c.counterAfter);
        EXPECT_EQ(poster.RankingCount(), c.counterAfter);
    }
}

TEST_F(BoardPosterTest, NothingIsPostedWithoutACounterAndItIsReadOncePerRun)
{
    EXPECT_EQ(_poster.Post(_store, Rank { "me", "Me", 10, 1 }), PostOutcome::NoCounter);
    EXPECT_FALSE(ScoreOf("me"));

    Counter(0);
    EXPECT_EQ(_poster.Post(_store, Rank { "me", "Me", 10, 1 }), PostOutcome::Added);
    // Another client's change of the counter is not seen again this run.
    Counter(3);
    Player("other", 5);
    EXPECT_EQ(_poster.Post(_store, Rank { "second", "S", 1, 1 }), PostOutcome::Added);
    EXPECT_EQ(StoredCounter(), 2);
}

TEST_F(BoardPosterTest, EvictionDeletesByTheStoredIdAndNeverTheCounter)
{
    // The lowest document claims another player's id inside it.
    _store.Set("leaderboard", "cheater", Rank { "victim", "x", 1, 1 }.ToFields());
    Player("victim", 80);
    Player("third", 90);
    Counter(MaxRecords);
    EXPECT_EQ(_poster.Post(_store, Rank { "me", "Me", 10, 1 }), PostOutcome::ReplacedLowest);
    EXPECT_FALSE(ScoreOf("cheater"));
    EXPECT_EQ(ScoreOf("victim"), 80);
    EXPECT_EQ(ScoreOf("me"), 10);

    // A counter that carries a score is still never evicted.
    Services::BoardPoster next(MaxRecords);
    _store.Set("leaderboard", "count", { { "count", MaxRecords }, { "Score", -5 } });
    EXPECT_EQ(next.Post(_store, Rank { "late", "L", 100, 1 }), PostOutcome::ReadFailed);
    EXPECT_TRUE(_store.Get("leaderboard", "count"));
}

TEST_F(BoardPosterTest, ACounterThatIsNotACountStopsPosting)
{
    _store.Set("leaderboard", "count", { { "count", "many" } });
    EXPECT_EQ(_poster.Post(_store, Rank { "me", "Me", 10, 1 }), PostOutcome::NoCounter);
    _store.Set("leaderboard", "count", { { "count", -1 } });
    EXPECT_EQ(_poster.Post(_store, Rank { "me", "Me", 10, 1 }), PostOutcome::NoCounter);
    EXPECT_FALSE(ScoreOf("me"));
}

} // namespace
