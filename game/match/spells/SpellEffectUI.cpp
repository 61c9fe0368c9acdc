/*
 * Fills the announcement band and shows it for a fixed time. Set writes the picture and name,
 * switches the popup and band on and starts Play, which waits and then has OnAnimationDone switch
 * both off.
 */
#include "game/match/spells/SpellEffectUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/pools/SpritePool.h"
#include "game/ui/popups/BasePopup.h"

namespace Game::Match {

void SpellEffectUI::Set(int spellId, const std::string& name)
{
    Engine::GameObject& self = GetGameObject();
    if (auto* picture = self.FindRequired("KingSpell/KingChr").GetComponent<Engine::UI::Image>()) {
        picture->Sprite = UI::SpritePool::GetSpell(spellId);
    }
    if (auto* text = self.FindRequired("TextName").GetComponent<Engine::UI::Text>()) {
        text->SetText(name + "!");
    }
    if (auto* popup = self.GetComponent<UI::BasePopup>()) {
        popup->SetOn(true);
    }
    self.FindRequired("KingSpell").SetActive(true);
    // A cast announced while the band is still up gets its full 1.6 s; the earlier Play would
    // close it too soon.
    StopAllRoutines();
    StartRoutine(Play());
}

Engine::Routine SpellEffectUI::Play()
{
    co_await Wait(AnimationSeconds);
    OnAnimationDone();
}

void SpellEffectUI::OnAnimationDone()
{
    // Only the band and the popup are switched off; the picture and name stay until the next Set
    // overwrites them.
    GetGameObject().FindRequired("KingSpell").SetActive(false);
    if (auto* popup = GetGameObject().GetComponent<UI::BasePopup>()) {
        popup->SetOn(false);
    }
}

} // namespace Game::Match
