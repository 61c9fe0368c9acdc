#include "engine/core/GameObject.h"
#include "game/battle/harness/BattleHarness.h"
#include "game/battle/harness/BattleLane.h"
#include "game/battle/units/AimButton.h"
#include "game/ui/widgets/CameraDrag.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace {

using Game::Battle::BattleHarness;
using Game::Battle::HarnessSetup;

// The harness presses the screen's aim button like a tap would; on a lane with the
// battle camera the camera follows the player's front hero only while it aims.
TEST(HarnessAim, ScriptedPressesTurnTheAimOffAndOnAgain)
{
    HarnessSetup setup;
    setup.Seed = 4;
    setup.TimeLimit = 8;
    setup.Summons = { { .Time = 0.5, .IsMine = true, .Id = 1, .Star = 1, .Level = 1 } };
    setup.AimPresses = { 3.0, 5.0 };
    setup.DressScene
        = [](Engine::World&, const Game::Battle::BattleLane& lane, Game::Battle::BattleHud&) { lane.AddCamera(); };
    Testing::TestGame game(Testing::SeededOptions(setup.Seed));
    BattleHarness harness(setup, game.World());
    ASSERT_NE(harness.Hud(), nullptr);
    const Game::Battle::AimButton& aim = *harness.Hud()->Aim;
    const UI::CameraDrag* camera = UI::CameraDrag::Instance(harness.GetWorld());
    ASSERT_NE(camera, nullptr);

    struct Moment {
        double Until;
        bool Aims;
        bool Follows;
    };
    for (const Moment& moment :
        { Moment { 2.5, true, true }, Moment { 4.5, false, false }, Moment { 6.5, true, true } }) {
        while (harness.Time() < moment.Until && harness.Step()) { }
        SCOPED_TRACE(moment.Until);
        EXPECT_EQ(aim.IsTargeting(), moment.Aims);
        EXPECT_EQ(camera->IsFollowing(), moment.Follows);
    }
}

} // namespace
