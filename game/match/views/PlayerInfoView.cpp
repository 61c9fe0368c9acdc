/*
 * Writes one side's name, score and tier to the info bar a single time. Update gathers the values
 * first and touches the widgets only when they are complete, then sets _shown to end the polling.
 */
#include "game/match/views/PlayerInfoView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/core/BattleManager.h"
#include "game/match/opponent/AIManager.h"
#include "game/meta/BotMeta.h"
#include "game/meta/NumberText.h"
#include "game/save/UserDB.h"
#include "game/ui/pools/SpritePool.h"

namespace Game::Match {

void PlayerInfoView::Update()
{
    if (_shown) {
        return;
    }
    std::string name;
    int score = 0;
    int tier = 0;
    // This side reads only score and tier from the save; name keeps its initial value, and
    // TextName is set to that.
    if (isMe) {
        score = Save::UserDB::Level().GetScore();
        tier = Save::UserDB::Level().GetBattleLevel();
    } else {
        Battle::BattleManager* manager = Battle::BattleManager::Instance(GetWorld());
        const auto* ai = manager != nullptr ? dynamic_cast<const AIManager*>(manager->GetAIManager()) : nullptr;
        // Until the opponent has a bot, nothing is written and _shown stays false, so the next
        // Update asks again.
        if (ai == nullptr || ai->Bot() == nullptr) {
            return;
        }
        name = ai->Bot()->BotName;
        score = ai->Bot()->Score;
        tier = ai->Bot()->Tier;
    }
    Engine::GameObject& self = GetGameObject();
    self.FindRequired("TextName").GetComponent<Engine::UI::Text>()->SetText(name);
    self.FindRequired("TextScore").GetComponent<Engine::UI::Text>()->SetText(Meta::FormatThousands(score));
    self.FindRequired("ImageTier").GetComponent<Engine::UI::Image>()->Sprite = UI::SpritePool::GetTier(tier);
    _shown = true;
}

} // namespace Game::Match
