#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace Screens {

// Taps on the lobby scene behind the menus, while no popup is open: the lobby
// character under the tap answers, and a tap on the King makes the deck salute.
class LobbyTouch : public Engine::Component {
public:
    void Update() override;
    // A tap at a point of the world; true when it met a lobby character.
    bool TapAt(Engine::Vec2 world);
};

} // namespace Screens
