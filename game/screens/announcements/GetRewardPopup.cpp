/*
 * Shows one collected reward, whatever record it came from. Each Set overload reduces its record
 * to a type, an amount and an option, and Show puts these three into the single line under
 * RewardItems, made on first use and reused afterwards. The close button fades the canvas group,
 * and the popup closes when the fade completes.
 */
#include "game/screens/announcements/GetRewardPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/match/ChildPart.h"
#include "game/meta/DailyRewardMeta.h"
#include "game/meta/InAppProductMeta.h"
#include "game/meta/MissionMeta.h"
#include "game/meta/PassMeta.h"
#include "game/meta/ScoreRewardsMeta.h"
#include "game/save/ShopData.h"
#include "game/screens/announcements/RewardView.h"
#include "game/ui/popups/ViewMaker.h"
#include "game/ui/widgets/RequiredComponent.h"

namespace Screens {

namespace {

constexpr std::string_view LineTemplate = "RewardView";

} // namespace

void GetRewardPopup::Awake()
{
    Game::Match::ChildPart<Engine::UI::Button>(*this, "ButtonClose").OnClick.Add([this] { FadeAndClose(); });
    Popup::Awake();
}

void GetRewardPopup::Set(const Meta::PassMeta& pass, bool isPremium)
{
    if (isPremium) {
        Show(pass.PremiumRewardType, pass.PremiumRewardCounts, pass.PremiumRewardValue);
    } else {
        Show(pass.FreeRewardType, pass.FreeRewardCounts, pass.FreeRewardValue);
    }
}

void GetRewardPopup::Set(const Meta::DailyRewardMeta& daily)
{
    Show(daily.RewardType, daily.RewardCounts, daily.RewardValue);
}

void GetRewardPopup::Set(const Meta::ScoreRewardsMeta& scoreReward)
{
    Show(scoreReward.RewardType, scoreReward.RewardCounts, scoreReward.RewardValue);
}

void GetRewardPopup::Set(const Meta::MissionMeta& mission)
{
    Show(mission.RewardType, mission.RewardCount, mission.RewardValue);
}

void GetRewardPopup::Set(const Save::ShopData& slot)
{
    // A shop slot is shown as gemstones, with the hero they belong to as the option that helps
    // pick the picture.
    Show(Meta::RewardType::Gemstone, slot.Count(), slot.CharacterId());
}

void GetRewardPopup::Set(const Meta::InAppProductMeta& product)
{
    // The option here is the product's own id, so the picture is looked up by product.
    Show(product.RewardType, product.RewardCounts, product.Id);
}

RewardView* GetRewardPopup::Line() const
{
    Engine::GameObject& items = Game::Match::ChildObject(*this, "RewardItems");
    // Show makes a line only when this returns null, so later rewards reuse the first child.
    return items.GetChildCount() == 0 ? nullptr : items.GetChild(0).GetComponent<RewardView>();
}

void GetRewardPopup::Show(Meta::RewardType type, int amount, int option)
{
    auto& group = UI::RequiredComponent<Engine::UI::CanvasGroup>(*this, "a canvas group to fade");
    // A fade still running from an earlier close would keep lowering the alpha and then close the
    // popup just reopened. It is killed before the alpha is restored, which a finished fade has
    // left at 0.
    GetWorld().GetSystem<Engine::Tweens>().Kill(group);
    group.Alpha = 1.0f;
    SetOn(true);
    Engine::GameObject& items = Game::Match::ChildObject(*this, "RewardItems");
    RewardView* line = Line();
    if (line == nullptr) {
        line = UI::ViewMaker::Instance(GetWorld()).MakeView<RewardView>(LineTemplate, &items);
    } else {
        // All children are hidden first; Set below turns the first one on again, so no other line
        // stays visible.
        for (std::size_t i = 0; i < items.GetChildCount(); ++i) {
            items.GetChild(i).SetActive(false);
        }
    }
    line->Set(type, amount, option);
}

void GetRewardPopup::FadeAndClose()
{
    auto& group = UI::RequiredComponent<Engine::UI::CanvasGroup>(*this, "a canvas group to fade");
    // The popup may be gone by the time the fade ends, so the callback holds a Ref and checks it
    // instead of using this.
    const Engine::Ref<GetRewardPopup> self(this);
    GetWorld()
        .GetSystem<Engine::Tweens>()
        .Fade(group, 0.0f, FadeSeconds)
        .SetEase(Engine::Ease::OutQuart)
        .OnComplete([self] {
            if (GetRewardPopup* popup = self.Get()) {
                popup->Close();
            }
        });
}

} // namespace Screens
