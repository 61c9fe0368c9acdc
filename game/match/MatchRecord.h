#pragma once

#include "engine/core/System.h"

namespace Engine {
class World;
}

namespace Meta {
struct BotMeta;
}

namespace Game::Match {

// What one match has written to the player data, so that no path writes twice: at
// most one give-up loss (and none once the match is over), one result from the end of
// the match (also after a kept give-up), the play time once, and nothing at all once
// the player has left the match. Kept per game; a readied match starts a new page.
class MatchRecord final : public Engine::System {
public:
    explicit MatchRecord(Engine::World& world)
        : System(world)
    {
    }

    static MatchRecord& Of(Engine::World& world);

    // A new match at AI level `aiId` against `bot` (none in tests of the records alone).
    void Begin(int aiId, const Meta::BotMeta* bot = nullptr);
    // The AI level the match was readied at; the score is priced from its row.
    int AIId() const { return _aiId; }
    // The ranked player the opponent poses as.
    const Meta::BotMeta* Bot() const { return _bot; }

    // The give-up loss, when the match has none yet and is neither over nor left.
    bool RecordGiveUp();
    // The result at the end of the match, once; refused after the player left.
    bool RecordResult(bool isWin);
    // True the first time only: the caller adds the play time.
    bool TakePlayTime();
    // The player left for the lobby: nothing more is recorded for this match.
    void Leave() { _left = true; }
    // A practice match: nothing of this page ever reaches the player data.
    void KeepOffRecord() { _left = true; }

    bool HasGivenUp() const { return _givenUp; }
    bool HasResult() const { return _resulted; }
    bool HasLeft() const { return _left; }

private:
    int _aiId = 1;
    const Meta::BotMeta* _bot = nullptr;
    bool _givenUp = false;
    bool _resulted = false;
    bool _timeTaken = false;
    bool _left = false;
};

} // namespace Game::Match
