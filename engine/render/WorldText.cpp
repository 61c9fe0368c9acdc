/*
 * Gathers the texts to draw by walking each scene's object tree depth first, a parent before its
 * children. An inactive object ends the walk for its whole subtree.
 */
#include "engine/render/WorldText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace Engine {

namespace {

void Walk(GameObject& node, std::vector<WorldText*>& found)
{
    if (!node.IsActiveInHierarchy()) {
        return;
    }
    node.ForEachComponent<WorldText>([&found](WorldText& text) {
        if (text.IsActiveAndEnabled() && !text.Text.empty()) {
            found.push_back(&text);
        }
    });
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
        Walk(node.GetChild(i), found);
    }
}

} // namespace

std::vector<WorldText*> WorldText::Collect(World& world)
{
    std::vector<WorldText*> found;
    // The active scene may be null and is then skipped; the persistent scene comes second, so its
    // texts land on top.
    for (Scene* scene : { world.GetActiveScene(), &world.GetPersistentScene() }) {
        if (!scene) {
            continue;
        }
        for (std::size_t i = 0; i < scene->GetRootCount(); ++i) {
            Walk(scene->GetRoot(i), found);
        }
    }
    return found;
}

} // namespace Engine
