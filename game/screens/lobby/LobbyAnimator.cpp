/*
 * Drives the lobby scene's appearance: Play restarts the animation, and the events it sends back
 * by name bring in the music, heroes and light, then switch the animator off.
 */
#include "game/screens/lobby/LobbyAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/screens/lobby/HeroInMainParent.h"
#include "game/ui/sound/SoundManager.h"

namespace Screens {

void LobbyAnimator::OnAnimationEvent(std::string_view name)
{
    if (name == "HeroAppear") {
        HeroAppear();
    } else if (name == "OnAnimationDone") {
        OnAnimationDone();
    }
}

void LobbyAnimator::Play()
{
    if (auto* animator = GetComponent<Engine::Animator>()) {
        // OnAnimationDone leaves the animator disabled, so it is enabled before being rewound and
        // posed at time zero.
        animator->SetEnabled(true);
        animator->Rebind();
        animator->Evaluate(0.0);
    }
}

void LobbyAnimator::HeroAppear()
{
    if (UI::SoundManager* sound = UI::SoundManager::Instance(GetWorld())) {
        sound->PlayBg(UI::BgSound::Lobby);
    }
    if (HeroInMainParent* heroes = HeroInMainParent::Instance(GetWorld())) {
        // Set ignores repeat calls within a run, so replaying the animation adds no second
        // walk-in.
        heroes->Set();
    }
    if (Engine::GameObject* sunlight = GetGameObject().Find("Sunlight")) {
        sunlight->SetActive(true);
    }
}

void LobbyAnimator::OnAnimationDone()
{
    if (auto* animator = GetComponent<Engine::Animator>()) {
        animator->SetEnabled(false);
    }
}

} // namespace Screens
