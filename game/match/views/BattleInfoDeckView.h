#pragma once

#include "engine/core/Component.h"

namespace Game::Match {

// One hero of a side's five on the battle's info bar: portrait, class and level.
class BattleInfoDeckView final : public Engine::Component {
public:
    void Set(int id, int level);
    int Id() const { return _id; }

private:
    int _id = 0;
};

} // namespace Game::Match
