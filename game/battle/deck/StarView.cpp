#include "game/battle/deck/StarView.h"

#include "engine/core/GameObject.h"

namespace Game::Battle {

void StarView::SetStar(int starLevel)
{
    Engine::GameObject& self = GetGameObject();
    for (std::size_t i = 0; i < self.GetChildCount(); ++i) {
        self.GetChild(i).SetActive(static_cast<int>(i) < starLevel);
    }
}

int StarView::Shown() const
{
    const Engine::GameObject& self = GetGameObject();
    int shown = 0;
    for (std::size_t i = 0; i < self.GetChildCount(); ++i) {
        shown += self.GetChild(i).IsActiveSelf() ? 1 : 0;
    }
    return shown;
}

} // namespace Game::Battle
