#pragma once

#include "game/save/LevelData.h"

#include <vector>

namespace Meta {
struct BattleLevelMeta;
struct ShopLevelMeta;
} // namespace Meta

namespace Services {
class IRankingAPI;
} // namespace Services

namespace Save {

class LevelRepository {
public:
    // Recomputes the battle level from the saved score.
    LevelRepository(LevelData& level, Services::IRankingAPI& rankingAPI);

    LevelData& Get() { return _level; }
    int GetLevel() const { return _level.Level(); }
    int GetExp() const { return _level.Exp(); }
    int GetScore() const { return _level.Score(); }
    int GetBattleLevel() const { return _level.BattleLevel(); }
    int GetScoreRewardLevel() const { return _level.ScoreRewardLevel(); }
    bool IsMaxLevel() const;
    const Meta::BattleLevelMeta& GetBattle() const;
    std::vector<int> GetRewards() const;
    int GetKing(bool isMine) const;
    // Against the tier the current AI level poses at.
    int GetBonusOrPenaltyScore(bool isWin) const;
    // Against the tier AI level `aiId` poses at (a match's own level, which the result moves).
    int GetBonusOrPenaltyScore(bool isWin, int aiId) const;
    void BattleResult(bool isWin, int score);
    int GetMaxEnergy() const;
    const Meta::ShopLevelMeta& GetShopMeta() const;
    int GetNextShopSlotLevel() const;
    bool IsMaxScoreRewardLevel() const;
    bool CanGetScoreReward() const;
    void SetScoreRewardLevel(int level) { _level.SetScoreRewardLevel(level); }

    // Developer console.
    void AddExp(int exp) { _level.AddScoreAndExp(0, exp); }
    void AddScore(int score) { _level.AddScoreAndExp(score, 0); }

private:
    LevelData& _level;
    Services::IRankingAPI& _rankingAPI;
};

} // namespace Save
