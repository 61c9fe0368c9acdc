/*
 * Keeps the enabled animators in one list and evaluates them in each pass. An animator knows its
 * own index, so leaving only nulls its slot, and slots move only after the pass.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Engine {

Animation::~Animation()
{
    for (Animator* animator : _animators) {
        if (animator) {
            animator->_animation = nullptr;
        }
    }
}

void Animation::Join(Animator& animator)
{
    animator._animationIndex = _animators.size();
    _animators.push_back(&animator);
}

void Animation::Leave(Animator& animator)
{
    _animators[animator._animationIndex] = nullptr;
    ++_vacant;
}

void Animation::OnAnimate()
{
    const double delta = GetWorld().GetClock().DeltaTime();
    // Animators joining from an event callback land past this count; indexing survives the
    // reallocation they may cause.
    const std::size_t count = _animators.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Animator* animator = _animators[i]) {
            animator->Evaluate(delta);
        }
    }
    if (_vacant > 0) {
        std::erase(_animators, nullptr);
        for (std::size_t i = 0; i < _animators.size(); ++i) {
            _animators[i]->_animationIndex = i;
        }
        _vacant = 0;
    }
}

} // namespace Engine
