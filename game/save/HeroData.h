#pragma once

#include "game/save/SaveJson.h"
#include "game/save/Subject.h"

namespace Meta {
struct CharacterLevelMeta;
}

namespace Save {

class RangeFix;

// One hero of the collection.
class HeroData : public Subject {
public:
    void Init(int id);

    int Id() const { return _id; }
    int Level() const { return _level; }
    int Gemstone() const { return _gemstone; }
    bool IsUnlocked() const { return _isUnlocked; }

    // Gemstones and gold against `need`, below the top level; the lock is not asked.
    bool CanLevelUp(const Meta::CharacterLevelMeta& need) const;
    // Against the price of the next level, and only when unlocked.
    bool CanLevelUp() const;
    // 0 at the top level, 1 when gemstones are short, else 2 (gold is short).
    int ReasonOfCannnotLevelUp() const;
    // Spends the gemstones only; the repository takes the gold.
    void LevelUp(const Meta::CharacterLevelMeta& need);
    void UnlockIt();
    void SetLevel(int level);
    void AddGemstone(int count);

    void ToJson(Json& out) const;
    void FromJson(const Json& in);
    // Brings loaded values into range (see RangeFix).
    void KeepInRange(RangeFix& fix, int id);

private:
    int _id = 0;
    int _level = 1;
    int _gemstone = 0;
    bool _isUnlocked = false;
};

} // namespace Save
