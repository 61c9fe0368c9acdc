#pragma once

#include "game/meta/TraitMeta.h"

#include <map>
#include <vector>

namespace Meta {

class DesignData;

class TraitRepository {
public:
    static const TraitMeta& Get(int id);
    static std::vector<const TraitMeta*> GetAll();
    static std::vector<int> GetIds();
    // The amount at trait level 1, 2 or 3; 0 at any other level, 0 included.
    static float GetCountsAtLevel(int id, int level);
    // The traits whose StartLevel is `level`, in sheet order.
    static std::vector<const TraitMeta*> GetInLevel(int level);
    // The other traits of the group of `id`.
    static std::vector<int> GetExclusiveIds(int id);
    // The start levels of the groups, in order of first appearance.
    static std::vector<int> GetStartLevels();

    // The groups of traits by StartLevel, built once per design data.
    struct LevelToId {
        explicit LevelToId(DesignData& data);
        std::vector<int> StartLevels; // order of first appearance
        std::map<int, std::vector<int>> IdsByLevel; // ids in sheet order
    };
};

} // namespace Meta
