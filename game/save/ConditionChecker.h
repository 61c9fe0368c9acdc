#pragma once

#include "game/save/ConditionType.h"

#include <vector>

namespace Save {

// The lobby conditions pending in this run (never saved), each at most once.
class ConditionChecker {
public:
    // The checker of the running game.
    static ConditionChecker& Instance();

    void SetCondition(ConditionType condition);
    void RemoveCondition(ConditionType condition);
    // Whether `condition` is pending; when it is and `remove` holds, it is consumed.
    bool Check(ConditionType condition, bool remove);

private:
    std::vector<ConditionType> _conditions;
};

} // namespace Save
