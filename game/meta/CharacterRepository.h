#pragma once

#include "game/meta/CharacterMeta.h"

#include <string>
#include <vector>

namespace Meta {

// Hero kinds. Every list is in sheet order and freshly made per call.
class CharacterRepository {
public:
    static const CharacterMeta& Get(int id);
    static int GetCount();
    static std::vector<int> GetIds();
    static std::string GetName(int id);
    static std::string GetResource(int id);
    // The class member name, e.g. "Wizard".
    static std::string GetClass(int id);
    // The hero's UnlockBattleLevelId.
    static int GetTier(int id);
    // The first five heroes whose UnlockBattleLevelId is `level` (the starting deck).
    static std::vector<int> GetAtTier(int level);
    // Heroes whose UnlockBattleLevelId is at most `level`.
    static std::vector<int> GetUnlockedAtBattleLevel(int level);
    // Heroes unlocked at `level` but not at `level` - 1; at level 1 all of level 1.
    static std::vector<int> GetNewUnlockedAtBattleLevel(int level);
};

} // namespace Meta
