/*
 * Answers one named animation event with a random draw that may set a trigger on the object's own
 * Animator.
 */
#include "game/screens/lobby/AnimationRandomDelaySetter.h"

#include "engine/anim/Animator.h"

namespace Screens {

void AnimationRandomDelaySetter::OnAnimationEvent(std::string_view name)
{
    if (name == "SetNextDelay") {
        SetNextDelay();
    }
}

void AnimationRandomDelaySetter::SetNextDelay()
{
    if (_random.Range(1, 4) != 1) {
        return;
    }
    // Without an Animator the draw has no effect.
    if (auto* animator = GetComponent<Engine::Animator>()) {
        animator->SetTrigger("Light");
    }
}

} // namespace Screens
