/*
 * Connects the main loop, the store worker and the ranking cache. SetRank copies the player's data
 * and posts it on the worker; GetRanks answers from the cache or queries on the worker and brings
 * the rows back through OnMain. The cache is touched on the main loop only and the poster on the
 * worker only, so neither needs a lock.
 */
#include "game/services/ranking/RankingAPI.h"

#include "game/context/GameContext.h"
#include "game/services/IClock.h"
#include "game/services/store/LeaderboardDocuments.h"

#include <spdlog/spdlog.h>

namespace Services {

RankingAPI::RankingAPI(StoreWorker::Opener openStore, PostToMain postToMain, const IClock& clock,
    Engine::Preferences& preferences, int maxRecordCount, PlayerSource player)
    : _postToMain(std::move(postToMain))
    , _clock(clock)
    , _player(std::move(player))
    , _maxRecordCount(maxRecordCount)
    , _cache(preferences)
    , _poster(maxRecordCount)
    , _worker(std::move(openStore))
{
}

RankingAPI::~RankingAPI() = default;

RankingAPI* RankingAPI::Instance()
{
    return Context::GameContext::FindRunning<RankingAPI>();
}

void RankingAPI::OnMain(std::weak_ptr<bool> alive, std::function<void()> answer)
{
    // The check runs when the main loop drains the queue, not when the answer is queued, so
    // answers dropped in between are still caught.
    _postToMain([alive = std::move(alive), answer = std::move(answer)] {
        if (alive.lock()) {
            answer();
        }
    });
}

std::optional<RankingData> RankingAPI::Mine(const Player& player) const
{
    // A guest after a sign-out must not find the account's row.
    return player.SignedIn ? _cache.Mine(player.UserId) : std::nullopt;
}

void RankingAPI::SetRank()
{
    const Player player = _player();
    if (!player.SignedIn || !_on) {
        return;
    }
    const Rank mine { player.UserId, player.DisplayName, player.Score, player.Tier };
    // Capturing this is sound because the worker is the last member and is joined before the
    // poster is destroyed.
    _worker.Run([this, mine](IDocumentStore* store) {
        if (store) {
            const auto outcome = _poster.Post(*store, mine);
            spdlog::debug("leaderboard post: outcome {}", static_cast<int>(outcome));
        }
    });
}

bool RankingAPI::NeedRefresh() const
{
    return _cache.NeedRefresh(_clock.GetNow());
}

void RankingAPI::GetRanks(RanksAction toDo, bool forceRefresh)
{
    if (!forceRefresh && !NeedRefresh()) {
        // A fresh cache answers at once, inside this call, even while the leaderboard is off.
        toDo(_cache.Ranks(), Mine(_player()));
        return;
    }
    if (!_on) {
        toDo({}, std::nullopt);
        return;
    }
    // Half the board is fetched: 100 records give 50 rows. The max keeps a negative count from
    // becoming a huge unsigned limit.
    const auto rows = static_cast<std::size_t>(std::max(0, _maxRecordCount / 2));
    // Taken here on the main loop: the worker must not read a field the main loop writes.
    std::weak_ptr<bool> alive = _alive;
    _worker.Run([this, rows, alive, toDo = std::move(toDo)](IDocumentStore* store) mutable {
        std::optional<std::vector<StoredDocument>> documents;
        std::string error = "the store is unavailable";
        if (store) {
            try {
                documents = store->Query(
                    LeaderboardDocuments::Collection, LeaderboardDocuments::ScoreField, SortOrder::Descending, rows);
            } catch (const std::exception& failure) {
                error = failure.what();
            }
        }
        OnMain(alive, [this, documents = std::move(documents), error, toDo = std::move(toDo)] {
            // Only a failed fetch leaves this unset; an empty result is still a result and reaches
            // the caller below.
            if (!documents) {
                spdlog::warn("ranking get error: {}", error);
                return;
            }
            auto ranks = RowsFromDocuments(*documents);
            // An empty answer leaves the cached rows and their time untouched.
            if (ranks.empty()) {
                toDo({}, std::nullopt);
                return;
            }
            _cache.Replace(std::move(ranks), _clock.GetNow());
            // The player is read again here, since the sign-in may have changed while the query
            // ran.
            toDo(_cache.Ranks(), Mine(_player()));
        });
    });
}

} // namespace Services
