/*
 * Builds the battle sandbox and puts a component beside it that adds up game time each frame: the
 * total first paces the card taps, then opens the inspector on the front hero.
 */
#include "game/app/HeroPanelReview.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/app/BattleSandbox.h"
#include "game/battle/units/CharacterHolder.h"
#include "game/battle/units/HeroInspector.h"

namespace App {

void BuildHeroPanelReview(Engine::World& world, Engine::Scene& scene)
{
    BuildBattleSandbox(world, scene);
    // The sandbox sits on the lane's root.
    if (Engine::GameObject* lane = world.Find("Battle")) {
        lane->AddComponent<HeroPanelReview>();
    }
}

void HeroPanelReview::Update()
{
    _elapsed += GetWorld().GetClock().DeltaTime();
    auto* sandbox = GetComponent<BattleSandbox>();
    // Tap n (from 0) falls due at CardInterval * (n + 1), so at 0.5, 1.0, 1.5 and 2.0 s. One frame
    // makes at most one tap; after a long frame the next ones catch up.
    if (sandbox != nullptr && _played < Cards && _elapsed >= CardInterval * (_played + 1)) {
        sandbox->Hud.TapSlot(0);
        ++_played;
    }
    if (_elapsed < InspectFrom) {
        return;
    }
    Engine::GameObject* holder = GetGameObject().Find("HeroInspector");
    auto* inspector = holder == nullptr ? nullptr : holder->GetComponent<Game::Battle::HeroInspector>();
    Game::Battle::Character* front = Game::Battle::CharacterHolder::Instance(GetWorld()).GetFirstMine();
    // Tested each frame, so the panel opens again whenever nothing is inspected.
    if (inspector != nullptr && front != nullptr && inspector->Inspected() == nullptr) {
        inspector->Inspect(*front);
    }
}

} // namespace App
