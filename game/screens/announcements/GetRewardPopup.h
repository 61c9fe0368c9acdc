#pragma once

#include "game/meta/Enums.h"
#include "game/screens/adverts/IProductRewardPopup.h"
#include "game/ui/popups/Popup.h"

namespace Meta {
struct DailyRewardMeta;
struct InAppProductMeta;
struct MissionMeta;
struct PassMeta;
struct ScoreRewardsMeta;
} // namespace Meta

namespace Save {
class ShopData;
}

namespace Screens {

class RewardView;

// The one popup that shows a reward collected outside the result screen. It is opened
// under four types (missions and score rewards, pass, shop, daily), each its own
// object; every form fills the one reward line and shows it, and the close button
// fades the popup out before it closes.
class GetRewardPopup : public UI::Popup, public IProductRewardPopup {
public:
    static constexpr double FadeSeconds = 0.5;

    void Set(const Meta::PassMeta& pass, bool isPremium);
    void Set(const Meta::DailyRewardMeta& daily);
    void Set(const Meta::ScoreRewardsMeta& scoreReward);
    void Set(const Meta::MissionMeta& mission);
    void Set(const Save::ShopData& slot);
    void Set(const Meta::InAppProductMeta& product) override;

    // The line shown now; null before the first Set.
    RewardView* Line() const;

    void Awake() override;

private:
    void Show(Meta::RewardType type, int amount, int option);
    void FadeAndClose();
};

} // namespace Screens
