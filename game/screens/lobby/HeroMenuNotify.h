#pragma once

#include "game/screens/lobby/MenuNotify.h"

namespace Screens {

// The dot shown while some hero can be levelled up.
class HeroMenuNotify : public MenuNotify {
protected:
    std::vector<Save::Subject*> Watched() const override;
    bool ShouldShow() const override;
};

} // namespace Screens
