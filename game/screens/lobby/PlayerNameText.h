#pragma once

#include "game/ui/views/View.h"

#include <string>

namespace Screens {

// The player's display name from the store sign-in. A guest has none, and the text
// stays empty.
class PlayerNameText : public UI::View {
public:
    // The signed-in name, or empty for a guest (or before the sign-in finished).
    static std::string CurrentName(Engine::World& world);

    void WhenEnabled() override;
};

} // namespace Screens
