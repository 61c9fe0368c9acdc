#pragma once

#include "engine/core/Component.h"

namespace Engine {

// Sorts the sprites of its subtree as one unit: against everything outside, the
// whole subtree sits at the group's layer and order; inside, its sprites sort among
// themselves by their own. Groups nest.
class SortingGroup final : public Component {
public:
    int SortingLayer = 0;
    int SortingOrder = 0;
};

} // namespace Engine
