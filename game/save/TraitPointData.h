#pragma once

#include "game/save/SaveJson.h"
#include "game/save/Subject.h"

namespace Save {

class RangeFix;

// The player's level of one trait; 0 = not taken.
class TraitPointData : public Subject {
public:
    void Init(int id);

    int Id() const { return _id; }
    int Level() const { return _level; }

    bool IsOpened() const;
    bool IsMaxLevel() const;
    bool CanLevelUp() const;
    // 0 with no points left, 1 at the top level, else 2 (the group rule).
    int ReasonOfCannnotLevelUp() const;
    void LevelUp();
    void SetLevel(int level);

    void ToJson(Json& out) const;
    void FromJson(const Json& in);
    // Brings loaded values into range (see RangeFix).
    void KeepInRange(RangeFix& fix, int id);

private:
    int _id = 0;
    int _level = 0;
};

} // namespace Save
