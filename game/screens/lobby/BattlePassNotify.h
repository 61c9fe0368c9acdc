#pragma once

#include "game/screens/lobby/MenuNotify.h"

namespace Screens {

// The dot shown while a pass reward waits to be claimed.
class BattlePassNotify : public MenuNotify {
protected:
    std::vector<Save::Subject*> Watched() const override;
    bool ShouldShow() const override;
};

} // namespace Screens
