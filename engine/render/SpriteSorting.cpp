#include "engine/render/SpriteSorting.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <tuple>

namespace Engine {

namespace {

// One level of a sprite's sort key: its outermost group first, the sprite itself
// last. Comparing keys level by level keeps a group's members together, because
// they share every level up to the group.
struct SortLevel {
    int layer;
    int order;
    std::size_t treeIndex;
    // clang-tidy 14 takes the defaulted comparison for one with a literal 0.
    auto operator<=>(const SortLevel&) const = default; // NOLINT(modernize-use-nullptr)
};

struct Entry {
    SpriteRenderer* sprite;
    std::vector<SortLevel> key;
};

class Collector {
public:
    void Walk(GameObject& node)
    {
        if (!node.IsActiveInHierarchy()) {
            return;
        }
        const std::size_t index = _treeIndex++;
        const SortingGroup* group = node.GetComponent<SortingGroup>();
        const bool grouped = group && group->IsEnabled();
        if (grouped) {
            _groups.push_back({ group->SortingLayer, group->SortingOrder, index });
        }
        for (SpriteRenderer* sprite : node.GetComponents<SpriteRenderer>()) {
            if (sprite->IsActiveAndEnabled() && !sprite->Sprite.empty()) {
                Entry entry { sprite, _groups };
                entry.key.push_back({ sprite->SortingLayer, sprite->SortingOrder, index });
                _entries.push_back(std::move(entry));
            }
        }
        for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
            Walk(node.GetChild(i));
        }
        if (grouped) {
            _groups.pop_back();
        }
    }

    std::vector<SpriteRenderer*> Sorted()
    {
        std::stable_sort(
            _entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
        std::vector<SpriteRenderer*> sprites;
        sprites.reserve(_entries.size());
        for (const Entry& entry : _entries) {
            sprites.push_back(entry.sprite);
        }
        return sprites;
    }

private:
    std::size_t _treeIndex = 0;
    std::vector<SortLevel> _groups;
    std::vector<Entry> _entries;
};

void WalkScene(Collector& collector, Scene& scene)
{
    for (std::size_t i = 0; i < scene.GetRootCount(); ++i) {
        collector.Walk(scene.GetRoot(i));
    }
}

} // namespace

std::vector<SpriteRenderer*> SortedSprites(World& world)
{
    Collector collector;
    if (Scene* active = world.GetActiveScene()) {
        WalkScene(collector, *active);
    }
    WalkScene(collector, world.GetPersistentScene());
    return collector.Sorted();
}

} // namespace Engine
