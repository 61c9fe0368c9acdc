/*
 * Shows a sibling object while this object has no active child: Start finds the sibling and keeps
 * it in _stand, and Refresh sets it there and again in LateUpdate.
 */
#include "game/ui/widgets/ContentPlaceholder.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"

namespace UI {

void ContentPlaceholder::Start()
{
    Engine::GameObject* parent = GetGameObject().GetParent();
    Engine::GameObject* stand = parent == nullptr ? nullptr : parent->Find(placeholder);
    // An object without a parent ends here too, since it can have no sibling.
    if (stand == nullptr) {
        Engine::Fatal("{} has no sibling '{}' to stand in for its content", GetGameObject().GetName(), placeholder);
    }
    _stand = Engine::Ref<Engine::GameObject>(stand);
    Refresh();
}

bool ContentPlaceholder::IsWaiting() const
{
    const Engine::GameObject& self = GetGameObject();
    for (std::size_t i = 0; i < self.GetChildCount(); ++i) {
        // Reads the child's own active flag, so hiding an ancestor does not count as waiting.
        if (self.GetChild(i).IsActiveSelf()) {
            return false;
        }
    }
    return true;
}

void ContentPlaceholder::Refresh()
{
    Engine::GameObject* stand = _stand.Get();
    const bool waiting = IsWaiting();
    // SetActive runs only on a change, not every frame.
    if (stand != nullptr && stand->IsActiveSelf() != waiting) {
        stand->SetActive(waiting);
    }
}

} // namespace UI
