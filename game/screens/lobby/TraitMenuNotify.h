#pragma once

#include "game/screens/lobby/MenuNotify.h"

namespace Screens {

// The dot shown while trait points wait to be spent and the trait tree is open at this level.
class TraitMenuNotify : public MenuNotify {
protected:
    std::vector<Save::Subject*> Watched() const override;
    bool Reacts(Save::ObserverType type) const override;
    bool ShouldShow() const override;
};

} // namespace Screens
