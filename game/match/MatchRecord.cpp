/*
 * Gates what a match may write to the player data: the recording calls test the flags, set their
 * own flag before the write and return whether they went through. Begin has to run for each new
 * match, since nothing else here clears the flags.
 */
#include "game/match/MatchRecord.h"

#include "engine/core/World.h"
#include "game/save/BattleRepository.h"
#include "game/save/UserDB.h"

namespace Game::Match {

MatchRecord& MatchRecord::Of(Engine::World& world)
{
    return world.GetSystem<MatchRecord>();
}

void MatchRecord::Begin(int aiId, const Meta::BotMeta* bot)
{
    _aiId = aiId;
    _bot = bot;
    _givenUp = false;
    _resulted = false;
    _timeTaken = false;
    _left = false;
}

bool MatchRecord::RecordGiveUp()
{
    if (_givenUp || _resulted || _left) {
        return false;
    }
    _givenUp = true;
    Save::UserDB::Battle().SetBattleResult(false, _aiId);
    return true;
}

bool MatchRecord::RecordResult(bool isWin)
{
    // An earlier give-up does not block this, so one match can send two results: false from the
    // give-up, then isWin from here.
    if (_resulted || _left) {
        return false;
    }
    _resulted = true;
    Save::UserDB::Battle().SetBattleResult(isWin, _aiId);
    return true;
}

bool MatchRecord::TakePlayTime()
{
    if (_timeTaken || _left) {
        return false;
    }
    _timeTaken = true;
    return true;
}

} // namespace Game::Match
