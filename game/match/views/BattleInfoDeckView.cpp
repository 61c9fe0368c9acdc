/*
 * Fills one hero slot on the info bar from a hero id and a level. Set keeps the id for Id() to
 * return and finds its child objects by name on each call.
 */
#include "game/match/views/BattleInfoDeckView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/pools/SpritePool.h"

#include <string>

namespace Game::Match {

void BattleInfoDeckView::Set(int id, int level)
{
    _id = id;
    Engine::GameObject& self = GetGameObject();
    // The slot's own background image is optional, while the three named children must exist and
    // carry their Image or Text, because those pointers are used directly.
    if (auto* background = self.GetComponent<Engine::UI::Image>()) {
        background->Sprite = UI::SpritePool::GetClassBg(id);
    }
    self.FindRequired("ImageCharacter").GetComponent<Engine::UI::Image>()->Sprite = UI::SpritePool::GetCharacter(id);
    self.FindRequired("ImageClass").GetComponent<Engine::UI::Image>()->Sprite = UI::SpritePool::GetClass(id);
    self.FindRequired("TextLevel").GetComponent<Engine::UI::Text>()->SetText(std::to_string(level));
}

} // namespace Game::Match
