#pragma once

#include "game/screens/common/GoldConfirmButton.h"

namespace Screens {

// The refresh popup's confirm: new offers in every slot now, for the refresh price.
class RefreshShopGemstoneButton final : public GoldConfirmButton {
protected:
    int Price() const override;
    void Buy() override;
};

} // namespace Screens
