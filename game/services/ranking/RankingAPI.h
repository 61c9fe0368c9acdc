#pragma once

#include "game/services/IRankingAPI.h"
#include "game/services/ranking/BoardPoster.h"
#include "game/services/ranking/RankCache.h"
#include "game/services/store/StoreWorker.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Services {

class IClock;

// The leaderboard: posts the player's score after each match and serves the ranking
// popup from a cache. Off until SetLeaderboard (the backend check succeeded). Store
// calls run on a worker; their answers come back through `postToMain`, the queue the
// main loop drains, and an answer for a RankingAPI that is gone or that dropped its
// pending answers is thrown away.
class RankingAPI final : public IRankingAPI {
public:
    // Who is posting, read at the moment of a post or a fetch.
    struct Player {
        bool SignedIn = false;
        std::string UserId;
        std::string DisplayName;
        int Score = 0;
        int Tier = 0;
    };
    using PlayerSource = std::function<Player()>;
    using PostToMain = std::function<void(std::function<void()>)>;
    using RanksAction = std::function<void(const std::vector<RankingData>& ranks, std::optional<RankingData> mine)>;

    RankingAPI(StoreWorker::Opener openStore, PostToMain postToMain, const IClock& clock,
        Engine::Preferences& preferences, int maxRecordCount, PlayerSource player);
    ~RankingAPI() override;

    // The running game's leaderboard; none in a game built without one (tools, tests).
    static RankingAPI* Instance();
    // Who is posting now, as the game tells it.
    Player CurrentPlayer() const { return _player(); }

    void SetLeaderboard() { _on = true; }
    bool IsOn() const { return _on; }

    void SetRank() override;
    // Calls `toDo` with the board, best first, and the player's own row among them.
    // From the cache unless it needs a refresh or `forceRefresh`; a failed fetch never
    // calls it.
    void GetRanks(RanksAction toDo, bool forceRefresh);
    bool NeedRefresh() const;
    // Answers still under way are dropped when they arrive.
    void DropPendingAnswers() { _alive = std::make_shared<bool>(true); }

    int MaxRecordCount() const { return _maxRecordCount; }
    const RankCache& Cache() const { return _cache; }

private:
    std::optional<RankingData> Mine(const Player& player) const;
    void OnMain(std::weak_ptr<bool> alive, std::function<void()> answer);

    PostToMain _postToMain;
    const IClock& _clock;
    PlayerSource _player;
    int _maxRecordCount;
    bool _on = false;
    RankCache _cache;
    BoardPoster _poster; // used on the worker only
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    StoreWorker _worker; // last: joined before the rest goes
};

} // namespace Services
