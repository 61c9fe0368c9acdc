/*
 * Turns the object's Animator on and off with its view, restarting the animation on each switch
 * from off to on.
 */
#include "game/ui/widgets/UIAnimator.h"

#include "engine/anim/Animator.h"
#include "game/ui/widgets/RequiredComponent.h"

namespace UI {

void UIAnimator::WhenEnabled()
{
    auto& animator = RequiredComponent<Engine::Animator>(*this, "an Animator");
    if (GetGameObject().IsActiveInHierarchy() && !animator.IsEnabled()) {
        animator.SetEnabled(true);
        animator.Rebind();
        // Applies the first pose at once, after the rebind has reset the animator.
        animator.Evaluate(0.0);
    }
}

void UIAnimator::WhenDisabled()
{
    View::WhenDisabled();
    RequiredComponent<Engine::Animator>(*this, "an Animator").SetEnabled(false);
}

} // namespace UI
