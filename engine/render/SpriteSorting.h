#pragma once

#include <vector>

namespace Engine {

class SpriteRenderer;
class World;

// The enabled sprites of the loaded and persistent scenes whose objects are active,
// back to front: by sorting group (from the innermost group that overrides the
// sorting outwards), then layer, then order, then tree order (the loaded scene before
// the persistent one, parents before children, earlier siblings first).
std::vector<SpriteRenderer*> SortedSprites(World& world);

} // namespace Engine
