/*
 * Hands one step id to the three parts of a list cell, each of which draws itself. The parts must
 * carry their components, as the pointers are used without a check.
 */
#include "game/screens/pass/BattlePassView.h"

#include "engine/core/GameObject.h"
#include "game/screens/pass/BattlePassProgressView.h"
#include "game/screens/pass/BattlePassRewardView.h"

namespace Screens {

void BattlePassView::Set(int id)
{
    _id = id;
    Engine::GameObject& self = GetGameObject();
    self.FindRequired("Premium").GetComponent<BattlePassRewardView>()->Set(id);
    self.FindRequired("FreePassView").GetComponent<BattlePassRewardView>()->Set(id);
    self.FindRequired("ProgressView").GetComponent<BattlePassProgressView>()->Set(id);
}

} // namespace Screens
