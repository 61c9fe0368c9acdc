#pragma once

namespace Engine {
class World;
}

namespace App {

// Makes every component that templates may name known to the world's registry, and
// the template files under data/templates, the pooled ones under Prefabs/ included,
// available to World::Instantiate.
void RegisterComponentsAndTemplates(Engine::World& world);

} // namespace App
