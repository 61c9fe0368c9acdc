/*
 * Fills one reward line from a type, an amount and an option, then turns it on. GetRewardPopup
 * relies on that last step, since it hides a reused line before calling Set.
 */
#include "game/screens/announcements/RewardView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/match/ChildPart.h"
#include "game/ui/pools/SpritePool.h"

#include <fmt/format.h>

namespace Screens {

std::string RewardView::AmountText(Meta::RewardType type, int amount)
{
    return type == Meta::RewardType::Pass ? std::string() : fmt::format("+{}", amount);
}

void RewardView::Set(Meta::RewardType type, int amount, int rewardOption)
{
    Game::Match::ChildPart<Engine::UI::Image>(*this, "ImageReward").Sprite
        = UI::SpritePool::GetReward(type, rewardOption);
    // A pass writes an empty text, which wipes the amount left by an earlier reward.
    Game::Match::ChildPart<Engine::UI::Text>(*this, "TextReward").SetText(AmountText(type, amount));
    SetOn(true);
}

} // namespace Screens
