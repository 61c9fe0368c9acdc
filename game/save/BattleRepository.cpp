/*
 * Applies the rules of a finished battle to the player's data. A result moves the opponent level,
 * score, records and pass points in turn, reports early matches to analytics, and saves at the end
 * so that one write holds it all. Levels set through here are clamped to the known range.
 */
#include "game/save/BattleRepository.h"

#include "game/meta/AIRepository.h"
#include "game/meta/BaseRepository.h"
#include "game/meta/DesignData.h"
#include "game/save/PlayerState.h"
#include "game/save/UserDB.h"
#include "game/values/EventName.h"

#include <algorithm>

namespace Save {

namespace {

// Matches that send the "finished n matches" event.
constexpr int reportedMatches = 10;

} // namespace

BattleRepository::BattleRepository(BattleData& battle)
    : _battle(battle)
{
    _battle.SetAI(Meta::AIRepository::Clamp(_battle.AI()));
}

void BattleRepository::SetAI(int ai)
{
    _battle.SetAI(Meta::AIRepository::Clamp(ai));
}

bool BattleRepository::IsSelected(int id) const
{
    const auto& deck = _battle.Deck();
    return std::find(deck.begin(), deck.end(), id) != deck.end();
}

void BattleRepository::ChangeDeck(int changedIdx, int newId)
{
    _battle.Change(changedIdx, newId);
}

void BattleRepository::SetBattleResult(bool isWin)
{
    SetBattleResult(isWin, _battle.AI());
}

void BattleRepository::SetBattleResult(bool isWin, int matchAIId)
{
    // Taken before the AI level rule moves the level.
    const int score = UserDB::Level().GetBonusOrPenaltyScore(isWin, matchAIId);
    // The bool picks the win-or-loss overload below; an int would set the level outright.
    SetAI(isWin);
    UserDB::Level().BattleResult(isWin, score);
    auto& records = UserDB::Record();
    records.AddRecord(isWin ? RecordType::Win : RecordType::Lose, 1);
    UserDB::Buy().AddPassPoint(isWin);
    // Counted after this match was added, so the first one gives 1, and the tenth is the last to
    // send the numbered event.
    const int finished = records.GetAsInt(RecordType::Win) + records.GetAsInt(RecordType::Lose);
    auto& analytics = PlayerState::Current().GetAnalytics();
    if (finished <= reportedMatches) {
        analytics.SendEvent(std::string(Values::EventName::BattleClear) + std::to_string(finished));
    }
    if (finished == 1) {
        analytics.SendEvent(isWin ? Values::EventName::firstBattleWin : Values::EventName::firstBattleLose);
    }
    SaveRepository::Instance().SaveImmediate(true);
}

// The first win of a streak leaves the level alone and each further one raises it, because the
// stack is tested before it grows. A loss ends the streak and lowers the level, but not below the
// player's battle level: from 5 with a step of 3 and a battle level of 4, the result is 4.
void BattleRepository::SetAI(bool isWin)
{
    int ai = _battle.AI();
    if (isWin) {
        if (_winStack > 0) {
            ai += Meta::BaseRepository::GetAILevelUpCount();
        }
        ++_winStack;
    } else {
        _winStack = 0;
        ai = std::max(UserDB::Level().GetBattleLevel(), ai - Meta::BaseRepository::GetAILevelDownCount());
    }
    _battle.SetAI(Meta::AIRepository::Clamp(ai));
}

} // namespace Save
