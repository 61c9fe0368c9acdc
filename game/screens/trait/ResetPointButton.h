#pragma once

#include "game/screens/common/GoldConfirmButton.h"

namespace Screens {

// The reset popup's confirm: refunds every trait point for the reset price.
class ResetPointButton final : public GoldConfirmButton {
protected:
    int Price() const override;
    void Buy() override;
};

} // namespace Screens
