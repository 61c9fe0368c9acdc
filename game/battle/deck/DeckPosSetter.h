#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace Game::Battle {

// The x of each slot of the summon row, read from this object's children when it is
// made: every child but the last is a slot, the last ("Prev") is where new cards
// appear. Positions are anchored x in the frame the row's cards share with it.
class DeckPosSetter final : public Engine::Component {
public:
    static constexpr const char* StartName = "Prev";

    void Awake() override;

    // Fatal for an index beyond the slots.
    float GetDeckPos(int idx) const;
    float StartPos() const { return _startPos; }
    int SlotCount() const { return static_cast<int>(_poses.size()); }

private:
    std::vector<float> _poses;
    float _startPos = 0;
};

} // namespace Game::Battle
