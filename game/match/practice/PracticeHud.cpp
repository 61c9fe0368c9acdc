/*
 * Wires the practice buttons to the arena and the battle manager, and shows the summary when the
 * match is over. The speed lives in the arena's set-up, and the label is redrawn from there after
 * a change. Awake also puts the controls in a per-world slot, so that Instance can find them
 * without a search.
 */
#include "game/match/practice/PracticeHud.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/session/PlayerPresses.h"
#include "game/match/ChildPart.h"
#include "game/match/TimeView.h"
#include "game/match/practice/PracticeArena.h"
#include "game/match/practice/PracticeTexts.h"
#include "game/meta/StringRepository.h"

#include <fmt/format.h>

#include <algorithm>

namespace Game::Match {

namespace {

// Where a world keeps the practice battle's controls while that battle lives.
class HudSlot final : public Engine::System {
public:
    using Engine::System::System;
    // Empty until a practice battle's controls have awoken in this world.
    Engine::Ref<PracticeHud> Hud;
};

} // namespace

PracticeHud* PracticeHud::Instance(Engine::World& world)
{
    return world.GetSystem<HudSlot>().Hud.Get();
}

void PracticeHud::Awake()
{
    // The reference lapses by itself when the battle's scene goes.
    GetWorld().GetSystem<HudSlot>().Hud = Engine::Ref<PracticeHud>(this);
    // Must be found before ShowSpeed runs at the end of this method, which writes through it
    // without a test.
    _speedText = &ChildPart<Engine::UI::Text>(*this, "ButtonSpeed/Label");
    ChildPart<Engine::UI::Button>(*this, "ButtonSpeed").OnClick.Add([this] { NextSpeed(); });
    ChildPart<Engine::UI::Button>(*this, "ButtonRestart").OnClick.Add([this] { Restart(); });
    ChildPart<Engine::UI::Button>(*this, "ButtonGiveUp").OnClick.Add([this] { GiveUp(); });
    // Goes straight to the arena, so unlike ButtonRestart it tells no press.
    ChildPart<Engine::UI::Button>(*this, "Summary/ButtonAgain").OnClick.Add([this] {
        PracticeArena::Of(GetWorld()).Restart();
    });
    ChildPart<Engine::UI::Button>(*this, "Summary/ButtonLobby").OnClick.Add([this] {
        PracticeArena::Of(GetWorld()).Leave();
    });
    ChildObject(*this, "Summary").SetActive(false);
    ShowSpeed();
}

void PracticeHud::NextSpeed()
{
    PracticeArena& arena = PracticeArena::Of(GetWorld());
    const auto& speeds = PracticeSetup::Speeds;
    // An exact comparison of doubles works here as long as the speed was taken from this same
    // table.
    const auto* at = std::find(speeds.begin(), speeds.end(), arena.Setup().Speed);
    // The last speed and one not in the table both lead to the first; otherwise the next one
    // follows.
    const auto* next = at == speeds.end() || at + 1 == speeds.end() ? speeds.begin() : at + 1;
    arena.SetSpeed(*next);
    ShowSpeed();
}

void PracticeHud::Restart()
{
    // Told first: the recording of this match goes on into the next attempt.
    Battle::PlayerPresses::Tell(GetWorld(), Battle::PlayerPress { Battle::PressKind::PracticeRestart });
    PracticeArena::Of(GetWorld()).Restart();
}

void PracticeHud::GiveUp()
{
    Battle::BattleManager* manager = Battle::BattleManager::Instance(GetWorld());
    // Checked before the press is told, so a give-up that has no effect is not told either.
    if (manager == nullptr || Battle::BattleManager::IsGameOver(GetWorld())) {
        return;
    }
    Battle::PlayerPresses::Tell(GetWorld(), Battle::PlayerPress { Battle::PressKind::PracticeGiveUp });
    // The player's side falls as at a lost time-out; the summary follows as after any end.
    manager->GameOver(false, true);
}

void PracticeHud::ShowSummary(bool isWin)
{
    // Both stay 0 when there is no battle manager, and the time also when the flow's time view is
    // missing or of another type.
    int seconds = 0;
    int summons = 0;
    if (Battle::BattleManager* manager = Battle::BattleManager::Instance(GetWorld())) {
        // The manager's id counter serves as the number of summons.
        summons = manager->GetIdCounter();
        if (const auto* clock = dynamic_cast<const TimeView*>(manager->Flow.TimeView)) {
            seconds = clock->TotalSeconds();
        }
    }
    // The match is over, so there is nothing left to give up; the other controls stay.
    ChildObject(*this, "ButtonGiveUp").SetActive(false);
    ChildObject(*this, "Summary").SetActive(true);
    ChildPart<Engine::UI::Text>(*this, "Summary/TextResult")
        .SetText(Meta::StringRepository::Get(isWin ? PracticeTexts::Won : PracticeTexts::Lost));
    // 125 seconds show as 2:05. Minutes are not turned into hours, so 3725 seconds show as 62:05.
    const std::string time = fmt::format("{}:{:02}", seconds / 60, seconds % 60);
    const std::string detail = Meta::StringRepository::GetWithFormat(PracticeTexts::TimePlayed, time) + "\n"
        + Meta::StringRepository::GetWithFormat(PracticeTexts::Summons, summons);
    ChildPart<Engine::UI::Text>(*this, "Summary/TextDetail").SetText(detail);
}

void PracticeHud::ShowSpeed()
{
    _speedText->SetText(PracticeTexts::SpeedLabel(PracticeArena::Of(GetWorld()).Setup().Speed));
}

} // namespace Game::Match
