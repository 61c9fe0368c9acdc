#include "game/services/ranking/RankingAPI.h"

#include "engine/core/Preferences.h"
#include "game/services/IClock.h"
#include "game/services/store/SqliteDocumentStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

namespace {

using Services::RankingAPI;
using Services::RankingData;

class SetClock final : public Services::IClock {
public:
    Values::DateTime GetNow() const override { return Now; }
    Values::DateTime Now = *Values::DateTime::FromIso("2026-12-25T10:00:00Z");
};

// The answers of the worker, waiting for the test's "main loop".
class MainQueue {
public:
    void Post(std::function<void()> answer)
    {
        const std::lock_guard lock(_mutex);
        _answers.push_back(std::move(answer));
    }
    // Runs answers until `done` holds or `patience` passed.
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds patience = std::chrono::seconds(2))
    {
        const auto until = std::chrono::steady_clock::now() + patience;
        while (!done() && std::chrono::steady_clock::now() < until) {
            std::vector<std::function<void()>> answers;
            {
                const std::lock_guard lock(_mutex);
                answers.swap(_answers);
            }
            for (auto& answer : answers) {
                answer();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _answers;
};

// Counts the queries that reach the store and can be told to fail them.
class CountingStore final : public Services::IDocumentStore {
public:
    explicit CountingStore(const std::filesystem::path& file, int& queries, bool& failQueries)
        : _store(file)
        , _queries(queries)
        , _failQueries(failQueries)
    {
    }
    std::optional<nlohmann::json> Get(std::string_view c, std::string_view id) override { return _store.Get(c, id); }
    void Set(std::string_view c, std::string_view id, const nlohmann::json& f) override { _store.Set(c, id, f); }
    bool Update(std::string_view c, std::string_view id, const nlohmann::json& f) override
    {
        return _store.Update(c, id, f);
    }
    bool Delete(std::string_view c, std::string_view id) override { return _store.Delete(c, id); }
    std::vector<Services::StoredDocument> Query(
        std::string_view c, std::string_view field, Services::SortOrder order, std::size_t limit) override
    {
        ++_queries;
        if (_failQueries) {
            throw Services::DocumentStoreError("offline");
        }
        return _store.Query(c, field, order, limit);
    }

private:
    Services::SqliteDocumentStore _store;
    int& _queries;
    bool& _failQueries;
};

class RankingAPITest : public testing::Test {
protected:
    RankingAPITest()
    {
        Services::SqliteDocumentStore board(BoardFile());
        board.Set("leaderboard", "count", { { "count", 2 } });
        board.Set("leaderboard", "a", Services::Rank { "a", "Ari", 900, 5 }.ToFields());
        board.Set("leaderboard", "me", Services::Rank { "me", "Me", 400, 3 }.ToFields());
    }

    std::filesystem::path BoardFile() const { return _folder.Path() / "board.db"; }

    std::unique_ptr<RankingAPI> Make()
    {
        return std::make_unique<RankingAPI>(
            [this] { return std::make_unique<CountingStore>(BoardFile(), _queries, _failQueries); },
            [this](std::function<void()> answer) { _main.Post(std::move(answer)); }, _clock, _preferences, 10,
            [this] { return _player; });
    }

    struct Delivery {
        int calls = 0;
        std::vector<RankingData> ranks;
        std::optional<RankingData> mine;
    };
    RankingAPI::RanksAction Into(Delivery& delivery)
    {
        return [&delivery](const std::vector<RankingData>& ranks, std::optional<RankingData> mine) {
            ++delivery.calls;
            delivery.ranks = ranks;
            delivery.mine = std::move(mine);
        };
    }

    Testing::TempDir _folder;
    Engine::Preferences _preferences { _folder.Path() / "prefs.json" };
    SetClock _clock;
    MainQueue _main;
    int _queries = 0;
    bool _failQueries = false;
    RankingAPI::Player _player { true, "me", "Me", 400, 3 };
};

TEST_F(RankingAPITest, TwoOpeningsWithinFifteenMinutesFetchOnceAndTheOwnRowNeedsASignIn)
{
    auto api = Make();
    api->SetLeaderboard();
    Delivery first;
    api->GetRanks(Into(first), false);
    ASSERT_TRUE(_main.RunUntil([&] { return first.calls == 1; }));
    ASSERT_EQ(first.ranks.size(), 2u);
    EXPECT_EQ(first.mine->rank, 2);

    _clock.Now = _clock.Now + std::chrono::minutes(15);
    Delivery second;
    api->GetRanks(Into(second), false);
    EXPECT_EQ(second.calls, 1) << "served from the cache at once";
    EXPECT_EQ(_queries, 1);

    _player.SignedIn = false;
    Delivery guest;
    api->GetRanks(Into(guest), false);
    EXPECT_EQ(guest.ranks.size(), 2u);
    EXPECT_FALSE(guest.mine) << "a guest never matches the account's row";
}

TEST_F(RankingAPITest, AFailedFetchCallsNothingAndKeepsTheCache)
{
    auto api = Make();
    api->SetLeaderboard();
    Delivery first;
    api->GetRanks(Into(first), true);
    ASSERT_TRUE(_main.RunUntil([&] { return first.calls == 1; }));

    _failQueries = true;
    Delivery failed;
    api->GetRanks(Into(failed), true);
    _main.RunUntil([&] { return _queries == 2; });
    _main.RunUntil([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_EQ(failed.calls, 0);
    EXPECT_EQ(api->Cache().Ranks().size(), 2u);
}

TEST_F(RankingAPITest, OffBoardsAndGuestsNeitherFetchNorPost)
{
    auto api = Make();
    Delivery off;
    api->GetRanks(Into(off), false);
    EXPECT_EQ(off.calls, 1);
    EXPECT_TRUE(off.ranks.empty());

    api->SetLeaderboard();
    _player = { false, "guest", "Guest", 5000, 9 };
    api->SetRank();
    _player = { true, "me", "Me", 700, 4 };
    api->SetRank();
    api.reset(); // joins the worker after its queued posts
    Services::SqliteDocumentStore board(BoardFile());
    EXPECT_FALSE(board.Get("leaderboard", "guest"));
    EXPECT_EQ(board.Get("leaderboard", "me")->at("Score"), 700);
}

TEST_F(RankingAPITest, DroppedAnswersAreNeverApplied)
{
    auto api = Make();
    api->SetLeaderboard();
    Delivery late;
    api->GetRanks(Into(late), true);
    api->DropPendingAnswers();
    _main.RunUntil([&] { return _queries == 1; });
    _main.RunUntil([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_EQ(late.calls, 0);
    EXPECT_TRUE(api->Cache().Ranks().empty());
}

} // namespace
