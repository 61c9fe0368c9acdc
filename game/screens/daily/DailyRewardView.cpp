/*
 * Draws one login reward by comparing its day number with the current login day, then filling in
 * the reward's amount and picture from its table row. It keeps no state, so Set can be called
 * again with a new day.
 */
#include "game/screens/daily/DailyRewardView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/DailyRewardMeta.h"
#include "game/meta/DailyRewardRepository.h"
#include "game/meta/NumberText.h"
#include "game/meta/StringRepository.h"
#include "game/ui/pools/SpritePool.h"

namespace Screens {

namespace {

constexpr int DayTextId = 282;
constexpr int TodayTextId = 283;
constexpr Engine::Color TodayColor { 0.96f, 0.88f, 0.61f, 1.0f };

} // namespace

// With today at 3, day 2 gets the check, day 3 the highlight, and day 4 neither, since both tests
// are false.
void DailyRewardView::Set(int day, int today)
{
    Engine::GameObject& self = GetGameObject();
    auto& dayText = *self.FindRequired("TextDay").GetComponent<Engine::UI::Text>();
    dayText.SetText(day == today ? Meta::StringRepository::Get(TodayTextId)
                                 : Meta::StringRepository::GetWithFormat(DayTextId, day));
    // Written in both cases, because the same view may have been highlighted by an earlier call.
    dayText.Color = day == today ? TodayColor : Engine::Color::White();
    self.FindRequired("Today").SetActive(day == today);
    self.FindRequired("Rewarded").SetActive(day < today);
    self.FindRequired("ImageCheck").SetActive(day < today);
    const Meta::DailyRewardMeta& row = Meta::DailyRewardRepository::Get(day);
    self.FindRequired("TextReward").GetComponent<Engine::UI::Text>()->SetText(Meta::FormatThousands(row.RewardCounts));
    self.FindRequired("ImageReward").GetComponent<Engine::UI::Image>()->Sprite
        = UI::SpritePool::GetDailyReward(row.RewardType, row.RewardValue, day);
}

} // namespace Screens
