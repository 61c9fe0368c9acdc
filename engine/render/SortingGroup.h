#pragma once

#include "engine/core/Component.h"

namespace Engine {

// Sorts the sprites of its subtree as one unit: against everything outside, the
// whole subtree sits at the group's layer and order; inside, its sprites sort among
// themselves by their own. Groups nest.
//
// A group that overrides the sorting leaves the groups around it: its subtree sorts
// against everything by this group's own layer and order, as a group at the top of
// the tree would. A part that must be drawn above a whole crowd (a bar over a hero)
// can then sit in the subtree that moves it and still draw over the crowd.
class SortingGroup final : public Component {
public:
    int SortingLayer = 0;
    int SortingOrder = 0;
    bool OverrideSorting = false;
};

} // namespace Engine
