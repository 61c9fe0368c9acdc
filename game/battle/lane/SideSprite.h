#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Game::Battle {

// On a unit's visual sprite: the drawing the unit wears on each side, so the two
// armies read apart at a glance.
class SideSprite : public Engine::Component {
public:
    std::string mine;
    std::string yours;

    void Apply(bool isMine);
};

} // namespace Game::Battle
