#pragma once

#include "game/services/ranking/RankingData.h"

namespace Services {

class IDocumentStore;

// What one post did to the board, for the log and for tests.
enum class PostOutcome {
    NoCounter, // the counter could not be read or does not exist: nothing posted
    ReadFailed, // the own or the lowest document could not be read
    Updated, // the own document got the new name, score and tier
    Added, // a new own document, and the counter up by one
    ReplacedLowest, // a full board: the lowest document gave way to ours
    Removed, // a full board and a score below the lowest: ours left, counter down by one
    Unchanged, // a full board, no own document and a score below the lowest
};

// The posting rules of the shared board. There is no server logic: each client keeps
// the board within its size by itself, through a counter document it reads once per
// run and then tracks locally. Runs on the store's worker, one post at a time.
class BoardPoster {
public:
    explicit BoardPoster(int maxRecordCount)
        : _maxRecordCount(maxRecordCount)
    {
    }

    PostOutcome Post(IDocumentStore& store, const Rank& mine);

    // -1 until the counter was read.
    int RankingCount() const { return _rankingCount; }

private:
    bool ReadCounter(IDocumentStore& store);
    void ChangeCounter(IDocumentStore& store, int by);

    int _maxRecordCount;
    int _rankingCount = -1;
};

} // namespace Services
