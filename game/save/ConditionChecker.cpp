/*
 * Holds the pending conditions in a small list that SetCondition fills without duplicates and that
 * Check reads and, on request, empties one by one.
 */
#include "game/save/ConditionChecker.h"

#include "game/save/PlayerState.h"

#include <algorithm>

namespace Save {

ConditionChecker& ConditionChecker::Instance()
{
    return PlayerState::Current().GetConditionChecker();
}

void ConditionChecker::SetCondition(ConditionType condition)
{
    // Because of this test, the single erase in Check removes a condition completely.
    if (std::find(_conditions.begin(), _conditions.end(), condition) == _conditions.end()) {
        _conditions.push_back(condition);
    }
}

void ConditionChecker::RemoveCondition(ConditionType condition)
{
    std::erase(_conditions, condition);
}

bool ConditionChecker::Check(ConditionType condition, bool remove)
{
    const auto found = std::find(_conditions.begin(), _conditions.end(), condition);
    if (found == _conditions.end()) {
        return false;
    }
    if (remove) {
        _conditions.erase(found);
    }
    return true;
}

} // namespace Save
