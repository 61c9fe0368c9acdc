#pragma once

#include "game/screens/lobby/MenuNotify.h"

namespace Screens {

// The dot shown while something in the shop can be bought.
class ShopNotify : public MenuNotify {
protected:
    std::vector<Save::Subject*> Watched() const override;
    bool Reacts(Save::ObserverType type) const override;
    bool ShouldShow() const override;
};

} // namespace Screens
