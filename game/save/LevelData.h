#pragma once

#include "game/save/SaveJson.h"
#include "game/save/Subject.h"

namespace Save {

class RangeFix;

// Account level with its experience, and the rating score with its battle level.
class LevelData : public Subject {
public:
    void Init();

    int Level() const { return _level; }
    int Exp() const { return _exp; }
    int Score() const { return _score; }
    int ScoreRewardLevel() const { return _scoreRewardLevel; }
    int BattleLevel() const { return _battleLevel; }

    void AddScoreAndExp(int score, int exp);
    void AddScore(int add);
    // `isInit` only recomputes the level from the score, walking up from 1.
    void SetBattleLevel(bool isAdd, bool isInit);
    void SetScoreRewardLevel(int level);

    void ToJson(Json& out) const;
    void FromJson(const Json& in);
    // Brings loaded values into range (see RangeFix).
    void KeepInRange(RangeFix& fix);

private:
    void SettleAccountLevel(int levelBefore);

    int _level = 1;
    int _exp = 0;
    int _score = 0;
    int _scoreRewardLevel = 1;
    int _battleLevel = 1; // not saved
};

} // namespace Save
