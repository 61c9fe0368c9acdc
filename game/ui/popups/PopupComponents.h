#pragma once

#include "engine/core/ComponentRegistry.h"
#include "game/ui/popups/PopupHaveOpener.h"

#include <string>

namespace UI {

// A popup class opened through an opener button, with the properties its templates set.
template <typename T> void RegisterWithOpener(Engine::ComponentRegistry& registry, std::string name)
{
    registry.Register<T>(std::move(name))
        .Property("full", &PopupHaveOpener::Full)
        .Property("closeButtons", &PopupHaveOpener::CloseButtons);
}

// Names the popup and view components for templates, with their properties.
void RegisterPopupComponents(Engine::ComponentRegistry& registry);

} // namespace UI
