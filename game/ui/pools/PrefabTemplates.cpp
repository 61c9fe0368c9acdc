/*
 * Adds a template source that resolves names under the prefix in two steps: a template file at the
 * matching path, else an already known template with the last part of the name. Names it cannot
 * serve yield nullopt.
 */
#include "game/ui/pools/PrefabTemplates.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fatal.h"
#include "engine/core/TemplateFile.h"
#include "engine/core/World.h"

#include <memory>
#include <string>

namespace UI {

PrefabTemplates::PrefabTemplates(Engine::World& world)
    : Engine::System(world)
{
    Engine::World* owner = &world;
    world.GetTemplates().AddSource([owner](std::string_view name) -> std::optional<Engine::Templates::Builder> {
        // Refusing ".." keeps a name from climbing out of the template folder.
        if (!name.starts_with(Prefix) || name.find("..") != std::string_view::npos) {
            return std::nullopt;
        }
        // The prefix guarantees a slash: "Prefabs/Characters/torvin" gives "torvin", and
        // "Prefabs/Characters/" gives an empty name, which is declined.
        const std::string_view last = name.substr(name.rfind('/') + 1);
        if (last.empty()) {
            return std::nullopt;
        }
        const std::string path = Engine::TemplateFile::PathFor(name);
        if (owner->GetResources().Exists(path)) {
            // The file is parsed once per lookup; the builder shares ownership, so the parsed data
            // lives as long as any copy of it.
            auto file = std::make_shared<const Engine::TemplateFile>(Engine::TemplateFile::Parse(
                owner->GetResources().ReadText(path), path, owner->GetSystem<Engine::ComponentRegistry>()));
            if (file->GetName() != last) {
                Engine::Fatal("{}: expected the root node to be named '{}', got '{}'", path, last, file->GetName());
            }
            return [owner, file](Engine::GameObject& root) {
                std::vector<std::string> chain { std::string(file->GetName()) };
                file->Build(root, owner->GetTemplates(), chain);
            };
        }
        if (!owner->GetTemplates().Has(last)) {
            return std::nullopt;
        }
        // The name is copied because last only views the caller's string, which may be gone when
        // the builder runs.
        return [owner, flat = std::string(last)](Engine::GameObject& root) { owner->GetTemplates().Get(flat)(root); };
    });
}

} // namespace UI
