/*
 * Draws the tier, the next score reward and the progress toward it. A score notification redraws
 * the tier and a reward notification redraws the reward's picture or amount; both end in the
 * progress bar, which depends on score and reward level alike. The text and fill come from a
 * static function of those two numbers, with the goals taken from the reward table.
 */
#include "game/screens/progress/ScoreView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/meta/BattleLevelMeta.h"
#include "game/meta/NumberText.h"
#include "game/meta/ScoreRewardsMeta.h"
#include "game/meta/ScoreRewardsRepository.h"
#include "game/save/UserDB.h"
#include "game/ui/pools/SpritePool.h"

#include <fmt/format.h>

#include <algorithm>

namespace Screens {

ScoreView::Progress ScoreView::ProgressOf(int score, int rewardLevel)
{
    // Past the last reward level there is no goal to measure against, so the score stands alone
    // beside a full bar.
    if (rewardLevel > Meta::ScoreRewardsRepository::GetMaxLevel()) {
        return { Meta::FormatThousands(score), 1.0f };
    }
    const int goal = Meta::ScoreRewardsRepository::Get(rewardLevel).GoalScore;
    // The bar starts from the previous reward's goal, or from 0 at the first level. With goals of
    // 100 and 300, a score of 150 fills (150 - 100) / (300 - 100) = 0.25, while the text still
    // reads 150/300.
    const int previous = rewardLevel <= 1 ? 0 : Meta::ScoreRewardsRepository::Get(rewardLevel - 1).GoalScore;
    // Goals that do not rise would make the divisor zero or negative; the bar is then drawn full.
    const float fill
        = goal > previous ? static_cast<float>(score - previous) / static_cast<float>(goal - previous) : 1.0f;
    // Only the fill is clamped. With the same goals, a score of 350 works out at 1.25 and is drawn
    // as 1, and a score of 80 works out at -0.1 and is drawn as 0; the text keeps the true score.
    return { fmt::format("<color=#ffad37>{}</color>/{}", score, goal), std::clamp(fill, 0.0f, 1.0f) };
}

void ScoreView::WhenEnabled()
{
    if (Save::UserDB::IsLoaded()) {
        _watch.Watch(Save::UserDB::Level().Get());
        // Each type draws a different part of the widget, so both are needed for a complete first
        // draw.
        UpdateStatus(Save::ObserverType::ExpScore);
        UpdateStatus(Save::ObserverType::ScoreRewards);
    }
}

void ScoreView::WhenDisabled()
{
    View::WhenDisabled();
    _watch.Clear();
}

void ScoreView::UpdateStatus(Save::ObserverType type)
{
    Engine::GameObject& widget = GetGameObject().FindRequired("ButtonGetRewards");
    if (type == Save::ObserverType::ExpScore) {
        const Meta::BattleLevelMeta& tier = Save::UserDB::Level().GetBattle();
        widget.FindRequired("ImageTier").GetComponent<Engine::UI::Image>()->Sprite = UI::SpritePool::GetTier(tier.Id);
        widget.FindRequired("TextTierName").GetComponent<Engine::UI::Text>()->SetText(tier.GetTierName());
        DrawProgress();
    } else if (type == Save::ObserverType::ScoreRewards) {
        Engine::GameObject& rewards = widget.FindRequired("Rewards");
        // Checked before the row lookup below, as no reward is left to show; the progress is still
        // redrawn so that it changes to the plain score.
        if (Save::UserDB::Level().IsMaxScoreRewardLevel()) {
            rewards.SetActive(false);
            DrawProgress();
            return;
        }
        rewards.SetActive(true);
        const Meta::ScoreRewardsMeta& row
            = Meta::ScoreRewardsRepository::Get(Save::UserDB::Level().GetScoreRewardLevel());
        // Gold is shown as an amount, and every other reward type as a sprite in the hero slot.
        const bool gold = row.RewardType == Meta::RewardType::Gold;
        rewards.FindRequired("GoldRewards").SetActive(gold);
        rewards.FindRequired("HeroRewards").SetActive(!gold);
        if (gold) {
            rewards.FindRequired("GoldRewards/TextRewards")
                .GetComponent<Engine::UI::Text>()
                ->SetText(Meta::FormatThousands(row.RewardCounts));
        } else if (auto* hero = rewards.FindRequired("HeroRewards").GetComponent<Engine::UI::Image>()) {
            hero->Sprite = UI::SpritePool::GetReward(row.RewardType, row.RewardValue);
        }
        DrawProgress();
    }
}

void ScoreView::DrawProgress()
{
    Engine::GameObject& widget = GetGameObject().FindRequired("ButtonGetRewards");
    const Progress progress = ProgressOf(Save::UserDB::Level().GetScore(), Save::UserDB::Level().GetScoreRewardLevel());
    widget.FindRequired("Score/TextScore").GetComponent<Engine::UI::Text>()->SetText(progress.Text);
    if (auto* slider = widget.FindRequired("SliderProgress").GetComponent<Engine::UI::Slider>()) {
        slider->SetValueWithoutNotify(progress.Fill);
    }
}

} // namespace Screens
