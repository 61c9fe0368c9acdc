#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Game::Battle {

// On a unit's visual sprite: the drawing the unit wears on each side, so the two
// armies read apart at a glance. A unit with a second look (the Kings) names its
// drawings for it too; without them the second look is the first.
class SideSprite : public Engine::Component {
public:
    std::string mine;
    std::string yours;
    std::string mineSecond;
    std::string yoursSecond;

    void Apply(bool isMine, bool secondLook = false);
};

} // namespace Game::Battle
