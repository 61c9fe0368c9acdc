#pragma once

#include "engine/core/Component.h"

namespace Game::Battle {

// A card's star row: its children in order, the first `starLevel` shown.
class StarView final : public Engine::Component {
public:
    void SetStar(int starLevel);
    int Shown() const;
};

} // namespace Game::Battle
