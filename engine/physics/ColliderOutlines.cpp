/*
 * Gathers the world box and trigger flag of the active colliders by walking the active scene and
 * then the persistent one, parents before children, into a new list per call.
 */
#include "engine/physics/ColliderOutlines.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"

namespace Engine {

namespace {

void Walk(GameObject& node, std::vector<ColliderOutlines::Outline>& found)
{
    // An inactive node makes its whole subtree inactive, so the walk need not go below it.
    if (!node.IsActiveInHierarchy()) {
        return;
    }
    for (BoxCollider* box : node.GetComponents<BoxCollider>()) {
        if (box->IsActiveAndEnabled()) {
            found.push_back({ box->GetWorldBounds(), box->IsTrigger() });
        }
    }
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
        Walk(node.GetChild(i), found);
    }
}

} // namespace

std::vector<ColliderOutlines::Outline> ColliderOutlines::Collect() const
{
    std::vector<Outline> found;
    World& world = GetWorld();
    for (Scene* scene : { world.GetActiveScene(), &world.GetPersistentScene() }) {
        // There is no active scene before the first load; the persistent one is still walked.
        if (scene == nullptr) {
            continue;
        }
        for (std::size_t i = 0; i < scene->GetRootCount(); ++i) {
            Walk(scene->GetRoot(i), found);
        }
    }
    return found;
}

} // namespace Engine
