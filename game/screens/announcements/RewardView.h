#pragma once

#include "game/meta/Enums.h"
#include "game/ui/views/View.h"

namespace Screens {

// One reward line: its picture and "+amount" (a pass shows its picture alone).
class RewardView : public UI::View {
public:
    void Set(Meta::RewardType type, int amount, int rewardOption);

    static std::string AmountText(Meta::RewardType type, int amount);
};

} // namespace Screens
