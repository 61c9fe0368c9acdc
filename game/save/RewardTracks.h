#pragma once

namespace Meta {
struct DailyRewardMeta;
struct ScoreRewardsMeta;
} // namespace Meta

namespace Save {

// The daily login reward and the score rewards as the lobby drives them.
class RewardTracks {
public:
    // The lobby's daily check: runs the daily login step and gives the row of the login
    // day whose reward it just granted, or null when no new day began or the first
    // seven login days are used up.
    static const Meta::DailyRewardMeta* DailyRewardCheck();

    // The score widget's progress toward the current reward level.
    struct ScoreProgress {
        bool AllClaimed = false;
        int Score = 0;
        int Goal = 0; // GoalScore of the current reward level (0 once all claimed)
        int PreviousGoal = 0; // 0 at level 1
        double Fill = 1; // the slider, 0..1 (past 1 when the goal is passed)
    };
    static ScoreProgress GetScoreProgress();

    // Grants the current score reward and moves to the next level; null (nothing
    // granted) when no reward is claimable.
    static const Meta::ScoreRewardsMeta* ClaimScoreReward();
};

} // namespace Save
