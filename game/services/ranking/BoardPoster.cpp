/*
 * Decides what one player's score does to a shared board of limited size and carries it out as
 * single document writes. Post first makes sure the counter is known, then looks for the player's
 * own document, and only on a full board compares the score with the lowest one. The count is read
 * once and afterwards changed locally by ChangeCounter, so the order of posts matters.
 */
#include "game/services/ranking/BoardPoster.h"

#include "game/services/store/DocumentStore.h"
#include "game/services/store/LeaderboardDocuments.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <limits>

namespace Services {

namespace Board = LeaderboardDocuments;

namespace {

// Writes are sent without waiting on their result: a failed one leaves the board as
// the database has it, and the post goes on.
template <typename Write> void Send(Write write)
{
    try {
        write();
    } catch (const std::exception& error) {
        spdlog::warn("leaderboard write failed: {}", error.what());
    }
}

} // namespace

bool BoardPoster::ReadCounter(IDocumentStore& store)
{
    // Only a successful read ends the -1 state; after a failure the next post tries again.
    if (_rankingCount != -1) {
        return true;
    }
    std::optional<nlohmann::json> counter;
    try {
        counter = store.Get(Board::Collection, Board::CounterId);
    } catch (const std::exception& error) {
        spdlog::warn("리더보드에 몇개있는지 받기 실패: {}", error.what());
        return false;
    }
    if (!counter) {
        return false;
    }
    const auto count = counter->find(Board::CounterField);
    // The range is checked at 64 bits before narrowing: a count of 3000000000 is refused instead
    // of wrapping to a wrong int.
    if (count == counter->end() || !count->is_number_integer() || count->get<std::int64_t>() < 0
        || count->get<std::int64_t>() > std::numeric_limits<int>::max()) {
        spdlog::warn("리더보드에 몇개있는지 받기 실패: the counter holds no count");
        return false;
    }
    _rankingCount = count->get<int>();
    return true;
}

void BoardPoster::ChangeCounter(IDocumentStore& store, int by)
{
    // The client's own idea of the count, written as it stands: clients posting at the
    // same moment may overwrite each other's count.
    _rankingCount += by;
    Send([&] { store.Update(Board::Collection, Board::CounterId, { { Board::CounterField, _rankingCount } }); });
}

PostOutcome BoardPoster::Post(IDocumentStore& store, const Rank& mine)
{
    if (!ReadCounter(store)) {
        return PostOutcome::NoCounter;
    }
    bool hasRecord = false;
    try {
        hasRecord = store.Get(Board::Collection, mine.Id).has_value();
    } catch (const std::exception&) {
        // Treating a failed read as no record could add the player to the count a second time.
        return PostOutcome::ReadFailed;
    }
    // "Id" is left out because Update keeps the fields it is not given; a new document gets it
    // from ToFields.
    const nlohmann::json update = { { "Name", mine.Name }, { "Score", mine.Score }, { "Tier", mine.Tier } };
    auto updateMine = [&] { Send([&] { store.Update(Board::Collection, mine.Id, update); }); };
    auto addMine = [&] { Send([&] { store.Set(Board::Collection, mine.Id, mine.ToFields()); }); };

    // With a maximum of 100 and a count of 99, a new player is added and the count becomes 100;
    // the next new player has to beat or equal the lowest score.
    if (_rankingCount < _maxRecordCount) {
        if (hasRecord) {
            updateMine();
            return PostOutcome::Updated;
        }
        addMine();
        ChangeCounter(store, +1);
        return PostOutcome::Added;
    }

    std::vector<StoredDocument> lowest;
    try {
        lowest = store.Query(Board::Collection, Board::ScoreField, SortOrder::Ascending, 1);
    } catch (const std::exception& error) {
        spdlog::warn("ranking get error: {}", error.what());
        return PostOutcome::ReadFailed;
    }
    if (lowest.empty()) {
        return PostOutcome::ReadFailed;
    }
    const auto& fields = lowest.front().Fields;
    const auto lowestScore = fields.find(Board::ScoreField);
    // The counter shares the collection with the players, so it must not be taken for the lowest
    // player and deleted.
    if (lowestScore == fields.end() || !lowestScore->is_number_integer() || lowest.front().Id == Board::CounterId) {
        return PostOutcome::ReadFailed;
    }
    // A tie favours the poster: against a lowest score of 40, a newcomer with 40 replaces it,
    // while one with 39 changes nothing.
    if (mine.Score >= lowestScore->get<std::int64_t>()) {
        if (hasRecord) {
            updateMine();
            return PostOutcome::Updated;
        }
        // By the id the store returned: the "Id" field inside is another client's word.
        Send([&] { store.Delete(Board::Collection, lowest.front().Id); });
        // One document left and one came, so the counter stays as it is.
        addMine();
        return PostOutcome::ReplacedLowest;
    }
    // The player's own document can be the lowest itself: stored with 40 and now posting 30, it is
    // removed.
    if (hasRecord) {
        Send([&] { store.Delete(Board::Collection, mine.Id); });
        ChangeCounter(store, -1);
        return PostOutcome::Removed;
    }
    return PostOutcome::Unchanged;
}

} // namespace Services
