#pragma once

#include "game/save/HeroDataList.h"

#include <functional>

namespace Save {

class HeroRepository {
public:
    explicit HeroRepository(HeroDataList& heroes)
        : _heroes(heroes)
    {
    }

    // A lookup failure for a hero without a record.
    HeroData& GetHero(int id);
    int GetLevel(int id);
    bool Have(int id) const;
    int GetHeroCount() const;
    void ForEachHero(const std::function<void(HeroData&)>& action);
    bool CanLevelUpExists() const;
    // Takes the gold and the gemstones of the next level; false when refused.
    bool LevelUp(int id);
    void UnlockAtBattleLevel(int battleLevel);
    void AddGemstone(int id, int count);

    // Developer console.
    void AddGemstone(int count);
    void SetLevel(int level);
    void SetLevel(int id, int level);

private:
    HeroDataList& _heroes;
};

} // namespace Save
