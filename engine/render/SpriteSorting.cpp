#include "engine/render/SpriteSorting.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cstdint>
#include <span>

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

// A sprite and where its key lies in the collector's shared list of levels: one list
// for all, so that collecting a frame's sprites makes no allocation per sprite.
struct Entry {
    SpriteRenderer* sprite;
    std::uint32_t firstLevel;
    std::uint32_t levelCount;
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
        const std::size_t enclosing = _firstGroup;
        if (grouped) {
            // An overriding group starts its members' keys afresh: the groups around it
            // drop out of them (they stay on the stack for the siblings that follow).
            if (group->OverrideSorting) {
                _firstGroup = _groups.size();
            }
            _groups.push_back({ group->SortingLayer, group->SortingOrder, index });
        }
        const auto keyGroups = std::span<const SortLevel>(_groups).subspan(_firstGroup);
        node.ForEachComponent<SpriteRenderer>([&](SpriteRenderer& sprite) {
            if (sprite.IsActiveAndEnabled() && !sprite.Sprite.empty()) {
                const auto first = static_cast<std::uint32_t>(_levels.size());
                _levels.insert(_levels.end(), keyGroups.begin(), keyGroups.end());
                _levels.push_back({ sprite.SortingLayer, sprite.SortingOrder, index });
                _entries.push_back({ &sprite, first, static_cast<std::uint32_t>(keyGroups.size() + 1) });
            }
        });
        for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
            Walk(node.GetChild(i));
        }
        if (grouped) {
            _groups.pop_back();
            _firstGroup = enclosing;
        }
    }

    std::vector<SpriteRenderer*> Sorted()
    {
        const auto key = [this](const Entry& e) {
            return std::span<const SortLevel>(_levels.data() + e.firstLevel, e.levelCount);
        };
        std::stable_sort(_entries.begin(), _entries.end(), [&](const Entry& a, const Entry& b) {
            const auto ka = key(a);
            const auto kb = key(b);
            return std::lexicographical_compare(ka.begin(), ka.end(), kb.begin(), kb.end());
        });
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
    // Where the groups that key the current node's sprites start in `_groups`.
    std::size_t _firstGroup = 0;
    std::vector<SortLevel> _levels;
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
