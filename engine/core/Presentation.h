#pragma once

#include "engine/core/System.h"

namespace Engine {

class World;

// Whether anything shows this world's frames (a window, a capture). A headless run
// switches it off, and work that only changes what is drawn, which no rule of the game
// reads, is skipped there (World::GetSystem<Presentation>()).
class Presentation : public System {
public:
    explicit Presentation(World& world)
        : System(world)
    {
    }

    bool IsShown() const { return _shown; }
    void SetShown(bool shown) { _shown = shown; }

private:
    bool _shown = true;
};

} // namespace Engine
