#pragma once

#include "engine/core/Component.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

// Alpha and input switches for a subtree. Nested groups multiply their alphas and
// AND their switches, up to and including a group that ignores its parents. A disabled
// group component has no effect.
class CanvasGroup final : public Component {
public:
    float Alpha = 1.0f;
    bool Interactable = true;
    bool BlocksRaycasts = true;
    bool IgnoreParentGroups = false;

    // The combined values seen by `node` from the groups on it and above it.
    struct Effect {
        float Alpha = 1.0f;
        bool Interactable = true;
        bool BlocksRaycasts = true;
    };
    static Effect Combined(const Engine::GameObject& node);
};

} // namespace Engine::UI
