#pragma once

#include "engine/core/Component.h"

namespace Game::Match {

// A dark cover with a see-through hole: the child "Hole" is the hole, and the four
// shades "Top", "Bottom", "Left" and "Right" are laid around it to fill the rest of
// this node's box, wherever the hole is placed.
class ReverseMask : public Engine::Component {
public:
    void LateUpdate() override;
    // Lays the shades out now (also run every frame before drawing).
    void Layout();
};

} // namespace Game::Match
