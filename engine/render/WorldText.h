#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace Engine {

class World;

// A short text drawn in the world at its object's position, centred, above every
// sprite: floating damage numbers, labels over units. Its height is in world units,
// so it zooms with the camera.
class WorldText final : public Component {
public:
    std::string Text;
    Color Colour { 1.0f, 1.0f, 1.0f, 1.0f };
    // Drawn one pixel down and right, behind the text, so it reads on any background;
    // a zero alpha draws none.
    Color Shadow { 0.0f, 0.0f, 0.0f, 0.75f };
    float Height = 0.4f;

    // The enabled world texts of the loaded and persistent scenes whose objects are
    // active, in tree order (later ones on top).
    static std::vector<WorldText*> Collect(World& world);
};

} // namespace Engine
