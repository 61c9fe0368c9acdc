#pragma once

namespace Game::Battle::LaneSorting {

// Each hero sorts as one group on layer 0, the front row at the highest order
// (Positioner::FrontSortingOrder). What a hero wears sits in its subtree, so it moves
// with the hero without being placed, but in groups that override the sorting, so it
// still draws over the whole crowd instead of inside its hero.

// Effects a hero wears (footsteps, ice, poison, skill effects): above every hero, at
// the order the lane's loose effects are made for.
inline constexpr int WornEffectsOrder = 10;
// Hit-point bars: above every hero and effect of the lane, below the hero inspector's
// panel.
inline constexpr int BarLayer = 1;

} // namespace Game::Battle::LaneSorting
