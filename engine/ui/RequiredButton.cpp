/*
 * Looks up a button by path and treats a missing object and a missing Button alike; the final
 * dereference relies on Fatal not returning.
 */
#include "engine/ui/RequiredButton.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace Engine::UI {

Button& RequiredButton(GameObject& root, std::string_view path)
{
    GameObject* node = root.Find(path);
    Button* button = node == nullptr ? nullptr : node->GetComponent<Button>();
    if (button == nullptr) {
        Fatal("'{}' has no button '{}'", root.GetName(), path);
    }
    return *button;
}

} // namespace Engine::UI
