#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Engine::UI {

class RectTransform;

// Something drawn in a RectTransform's box: the base of Image and Text. A graphic
// that is a raycast target takes pointer hits for itself and the handlers above it.
class Graphic : public Component {
public:
    Engine::Color Color = Engine::Color::White();
    bool RaycastTarget = true;
    // Multiplied into Color when drawn; a button's colour transition writes it, so the
    // designer's Color is never overwritten.
    Engine::Color Tint = Engine::Color::White();

    // Color x Tint with the alpha of the canvas groups above.
    Engine::Color GetDrawColor() const;
    // The RectTransform on the same object; null when it has none (then it is neither
    // drawn nor hit).
    RectTransform* GetRectTransform() const;
};

} // namespace Engine::UI
