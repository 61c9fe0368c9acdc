#pragma once

#include "game/ui/views/View.h"

namespace Screens {

// One step of the pass list: the premium reward ("Premium"), the free reward
// ("FreePassView") and the step marker ("ProgressView").
class BattlePassView final : public UI::View {
public:
    void Set(int id);
    int Id() const { return _id; }

private:
    int _id = -1;
};

} // namespace Screens
