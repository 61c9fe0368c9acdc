#pragma once

#include "engine/core/System.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Animator;

// Advances every enabled animator on an active object by the frame's game time, at the
// animators' place in the frame (World::GetSystem<Animation>(); the animators join it
// themselves). Animators enabled during the pass start with the next frame.
class Animation : public System {
public:
    explicit Animation(World& world)
        : System(world)
    {
    }
    ~Animation() override;

    void OnAnimate() override;
    std::size_t AnimatorCount() const { return _animators.size() - _vacant; }

private:
    friend class Animator;

    void Join(Animator& animator);
    void Leave(Animator& animator);

    std::vector<Animator*> _animators; // null where one left; compacted after each pass
    std::size_t _vacant = 0;
};

} // namespace Engine
