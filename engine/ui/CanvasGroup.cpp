/*
 * Folds the canvas groups on a node and its ancestors into one effect, recomputed on each call.
 * Alphas of 0.5 on a node and 0.5 on its parent give 0.25.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace Engine::UI {

CanvasGroup::Effect CanvasGroup::Combined(const Engine::GameObject& node)
{
    // Every button and graphic asks each frame, so the walk builds no lists.
    Effect effect;
    for (const Engine::GameObject* at = &node; at; at = at->GetParent()) {
        bool stop = false;
        at->ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
            if (!group.IsEnabled()) {
                return;
            }
            effect.Alpha *= group.Alpha;
            effect.Interactable = effect.Interactable && group.Interactable;
            effect.BlocksRaycasts = effect.BlocksRaycasts && group.BlocksRaycasts;
            // Ends the walk only after this object, so its other groups still count.
            stop = stop || group.IgnoreParentGroups;
        });
        if (stop) {
            break;
        }
    }
    return effect;
}

} // namespace Engine::UI
