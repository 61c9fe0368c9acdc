#pragma once

#include "engine/core/Component.h"

namespace Engine::UI {

// Clips the drawing and the hit tests of everything below this object to its box.
class RectMask : public Component { };

} // namespace Engine::UI
