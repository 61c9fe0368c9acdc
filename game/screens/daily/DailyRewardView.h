#pragma once

#include "game/ui/views/View.h"

namespace Screens {

// One day of the seven login rewards: the reward, "today" on the day being granted, a
// check on the days already had.
class DailyRewardView final : public UI::View {
public:
    void Set(int day, int today);
};

} // namespace Screens
