/*
 * Score and experience gains are turned into battle and account levels, and the rewards for rising
 * are handed out. AddScoreAndExp runs the whole path: score first, then experience, then one
 * notification for the outcome. The account level is saved, while the battle level is derived from
 * the score. Best tier, kept in the player's records, limits tier rewards to new highs.
 */
#include "game/save/LevelData.h"

#include "game/meta/AccountLevelRepository.h"
#include "game/meta/BaseRepository.h"
#include "game/meta/BattleLevelRepository.h"
#include "game/meta/ScoreRewardsRepository.h"
#include "game/save/ConditionChecker.h"
#include "game/save/PlayerState.h"
#include "game/save/RangeFix.h"
#include "game/save/UserDB.h"
#include "game/values/EventName.h"

#include <algorithm>

namespace Save {

void LevelData::Init()
{
    _battleLevel = 1;
    _level = 1;
    _exp = 0;
    _score = 0;
    _scoreRewardLevel = 1;
}

void LevelData::AddScoreAndExp(int score, int exp)
{
    const int levelBefore = _level;
    AddScore(score);
    _exp = AddWithin(_exp, exp, 0, CountCeiling);
    SettleAccountLevel(levelBefore);
    // Observers get one of two notifications: ExpScore when the level stands, AccountLevel when it
    // changed. Code that shows experience must therefore react to both.
    if (_level == levelBefore) {
        Notify(ObserverType::ExpScore);
        return;
    }
    PlayerState::Current().GetAnalytics().SendEvent(std::string(Values::EventName::level) + std::to_string(_level));
    Notify(ObserverType::AccountLevel);
    // The mission reads the standing level rather than adding this 1, so a jump of two levels is
    // counted correctly.
    UserDB::Mission().Do(Meta::MissionType::AccountLevel, 1);
}

void LevelData::SettleAccountLevel(int levelBefore)
{
    const auto settled = Meta::AccountLevelRepository::GetLevel(_exp, _level);
    // The new values are stored before any grant, so code reached by the grants reads the new
    // level.
    _exp = settled.Exp;
    _level = settled.Level;
    const int gained = _level - levelBefore;
    if (gained <= 0) {
        return;
    }
    UserDB::TraitPoint().AddPoint(gained);
    // Rewards scale with the levels gained: two levels at 5 energy each add 10. The shop refresh
    // below happens once, however many were gained.
    UserDB::Currency().AddEnergy(gained * Meta::BaseRepository::GetLevelUpEnergyReward(), true);
    UserDB::Currency().RefreshShopWhenLevelUp();
    ConditionChecker::Instance().SetCondition(ConditionType::LevelUp);
}

// This sends no notification about the score itself; AddScoreAndExp does that after settling the
// experience.
void LevelData::AddScore(int add)
{
    _score = AddWithin(_score, add, 0, CountCeiling);
    SetBattleLevel(add > 0, false);
    UserDB::Record().AddRecord(RecordType::BestScore, _score);
}

void LevelData::SetBattleLevel(bool isAdd, bool isInit)
{
    _battleLevel = Meta::BattleLevelRepository::GetLevel(_score, isInit ? 1 : _battleLevel, isAdd);
    // Recomputing at start-up ends here, so it repeats no unlock, event or record.
    if (isInit) {
        return;
    }
    auto& records = UserDB::Record();
    // With a best tier of 4, falling to 3 and climbing back to 4 stops here; reaching 5 goes on.
    if (records.GetAsInt(RecordType::BestTier) >= _battleLevel) {
        return;
    }
    PlayerState::Current().GetAnalytics().SendEvent(
        std::string(Values::EventName::BattleLevel) + std::to_string(_battleLevel));
    UserDB::Hero().UnlockAtBattleLevel(_battleLevel);
    ConditionChecker::Instance().SetCondition(ConditionType::TierUp);
    // Raising the record is what makes later calls at this tier stop at the check above.
    records.AddRecord(RecordType::BestTier, _battleLevel);
}

void LevelData::SetScoreRewardLevel(int level)
{
    _scoreRewardLevel = level;
    Notify(ObserverType::ScoreRewards);
}

void LevelData::ToJson(Json& out) const
{
    out["_level"] = _level;
    out["_exp"] = _exp;
    out["_score"] = _score;
    out["_scoreRewardLevel"] = _scoreRewardLevel;
}

void LevelData::FromJson(const Json& in)
{
    ReadMember(in, "_level", _level);
    ReadMember(in, "_exp", _exp);
    ReadMember(in, "_score", _score);
    ReadMember(in, "_scoreRewardLevel", _scoreRewardLevel);
}

// The battle level is absent because it is recomputed from the score, which must be clamped before
// that happens.
void LevelData::KeepInRange(RangeFix& fix)
{
    fix.Clamp("_level", _level, 1, Meta::AccountLevelRepository::GetMaxLevel());
    fix.Clamp("_exp", _exp, 0, CountCeiling);
    fix.Clamp("_score", _score, 0, CountCeiling);
    // One past the last reward: every score reward claimed.
    fix.Clamp("_scoreRewardLevel", _scoreRewardLevel, 1, Meta::ScoreRewardsRepository::GetMaxLevel() + 1);
}

} // namespace Save
