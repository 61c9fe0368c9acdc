#pragma once

#include "game/ui/views/ButtonSetter.h"

namespace Screens {

// Saves at once: to the cloud for a signed-in player; a guest's local save is written
// and the store sign-in starts, so the progress can move to the cloud.
class CloudSaveButton final : public UI::ButtonSetter {
public:
    void OnButtonClicked() override;
};

} // namespace Screens
