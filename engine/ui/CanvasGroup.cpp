#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace Engine::UI {

CanvasGroup::Effect CanvasGroup::Combined(const Engine::GameObject& node)
{
    Effect effect;
    for (const Engine::GameObject* at = &node; at; at = at->GetParent()) {
        bool stop = false;
        for (const CanvasGroup* group : at->GetComponents<CanvasGroup>()) {
            if (!group->IsEnabled()) {
                continue;
            }
            effect.Alpha *= group->Alpha;
            effect.Interactable = effect.Interactable && group->Interactable;
            effect.BlocksRaycasts = effect.BlocksRaycasts && group->BlocksRaycasts;
            stop = stop || group->IgnoreParentGroups;
        }
        if (stop) {
            break;
        }
    }
    return effect;
}

} // namespace Engine::UI
