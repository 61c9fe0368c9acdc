#pragma once

#include "game/ui/views/View.h"

namespace Screens {

// The lobby's pass summary: the step and its progress, or a mark once a reward waits.
class BattlePassInfoView final : public UI::View {
public:
    void WhenEnabled() override;
};

} // namespace Screens
