/*
 * Opens the popup that announces a spell, in one style for the player's casts and another for the
 * opponent's. SetPopupParent has to come before Announce, which returns quietly while there is no
 * parent.
 */
#include "game/match/spells/SpellStage.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/match/spells/SpellEffectUI.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/PopupPool.h"

namespace Game::Match {

SpellStage& SpellStage::Of(Engine::World& world)
{
    return world.GetSystem<SpellStage>();
}

void SpellStage::SetPopupParent(Engine::GameObject* parent)
{
    _popupParent = Engine::Ref<Engine::GameObject>(parent);
}

void SpellStage::Announce(bool isMine, int spellId, const std::string& spellName)
{
    Engine::GameObject* parent = _popupParent.Get();
    if (parent == nullptr) {
        return;
    }
    const UI::PopupType type = isMine ? UI::PopupType::MySpellEffect : UI::PopupType::YourSpellEffect;
    UI::BasePopup* popup = UI::PopupPool::Instance(GetWorld()).GetPopup(type, parent);
    if (popup != nullptr) {
        // A popup that comes from the pool with its SpellEffectUI still on it keeps that one
        // instead of getting a second.
        popup->GetGameObject().GetOrAddComponent<SpellEffectUI>().Set(spellId, spellName);
    }
}

} // namespace Game::Match
