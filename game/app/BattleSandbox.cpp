#include "game/app/BattleSandbox.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/app/LaneCameraFit.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/harness/BattleLane.h"
#include "game/match/BattleKeys.h"
#include "game/match/MatchDressing.h"
#include "game/save/PlayerState.h"
#include "game/save/UserDB.h"
#include "game/ui/widgets/BackgroundManager.h"

namespace App {

namespace {

constexpr int SandboxSpellTrait = 6;
// The trait that deals the first card at three stars: a skill-grade card to look at.
constexpr int SandboxThreeStarTrait = 15;

} // namespace

void BuildBattleSandbox(Engine::World& world, Engine::Scene&)
{
    Save::PlayerState& player = Save::PlayerState::Current();
    if (!player.HasUserDB()) {
        // A guest of the sandbox's own takes the poison spell, so the spell button
        // can be tried too, and a first card at three stars; a saved player keeps the
        // traits it has.
        player.GetSaveRepository().SetGuestData();
        Save::UserDB::TraitPoint().Get(SandboxSpellTrait).SetLevel(1);
        Save::UserDB::TraitPoint().Get(SandboxThreeStarTrait).SetLevel(1);
    }
    Game::Battle::BattleLane::PrepareWorld(world);
    const Game::Battle::BattleLane lane = Game::Battle::BattleLane::Build(world);
    Game::Battle::BattleHud hud = Game::Battle::BattleHud::Build(world, lane);
    Game::Match::MatchDressing::Dress(
        world, lane, hud, { .OpponentDraws = nullptr, .SpellDraws = nullptr, .Announce = true });
    // The drag moves along the lane; the fit keeps both Kings on screen on any window shape.
    lane.AddCamera().AddComponent<LaneCameraFit>();
    lane.Root->CreateChild("BackgroundManager").AddComponent<UI::BackgroundManager>();
    lane.Root->AddComponent<BattleSandbox>().Hud = hud;
    hud.Canvas->AddComponent<Game::Match::BattleKeys>();
}

void BattleSandbox::Update()
{
    Game::Battle::BattleManager* manager = Game::Battle::BattleManager::Instance(GetWorld());
    if (manager == nullptr) {
        return;
    }
    if (!_started) {
        // The battle-start popup's call, a frame after the manager has started.
        _started = true;
        manager->StartGame();
    }
}

} // namespace App
