#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace Game::Battle {

// A card's star row: its children in order, the first `starLevel` shown and centred
// on the row as its template lays the full row out (one star sits in the middle, two
// either side of it), so a low grade does not lean to one side.
class StarView final : public Engine::Component {
public:
    void SetStar(int starLevel);
    int Shown() const;

private:
    // The children's x positions as the template placed them, read at the first SetStar.
    std::vector<float> _laidOut;
};

} // namespace Game::Battle
