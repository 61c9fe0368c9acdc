#pragma once

#include "game/ui/popups/MessagePopup.h"

namespace UI {

// A message that stays until code closes it (the saving message).
class ManualCloseMessagePopup : public MessagePopup {
public:
    void Set(const std::string& message) override { Init(message); }
};

} // namespace UI
