#pragma once

#include "engine/core/System.h"

#include <string_view>

namespace UI {

// Makes the pooled templates by their folder paths ("Prefabs/Characters/torvin").
// The file "templates/Prefabs/Characters/torvin.tmpl" is used when it exists (its
// root node named "torvin"); otherwise a plain template of the last name
// ("torvin"), so UI templates kept flat under templates/ are found by either name.
// Made once per world: World::GetSystem<PrefabTemplates>().
class PrefabTemplates : public Engine::System {
public:
    static constexpr std::string_view Prefix = "Prefabs/";

    explicit PrefabTemplates(Engine::World& world);
};

} // namespace UI
