#pragma once

namespace Engine {

class ComponentRegistry;

// Makes SpriteRenderer, SortingGroup, WorldText and Camera available to template files.
void RegisterRenderComponents(ComponentRegistry& registry);

} // namespace Engine
