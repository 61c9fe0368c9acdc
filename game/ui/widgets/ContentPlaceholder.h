#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace Engine {
class GameObject;
}

namespace UI {

// Stands in for content that is made later (a reward line, a hero's figure): while the
// object it sits on has no active child, its sibling named `placeholder` shows; the
// first shown child hides it, and it comes back when the content goes. A ShineEffect on
// the placeholder makes it read as loading rather than as an empty frame.
class ContentPlaceholder : public Engine::Component {
public:
    std::string placeholder;

    // Fatal when the sibling is missing: a template that names it wrongly would show
    // an empty frame again.
    void Start() override;
    void LateUpdate() override { Refresh(); }

    bool IsWaiting() const;

private:
    void Refresh();

    Engine::Ref<Engine::GameObject> _stand;
};

} // namespace UI
