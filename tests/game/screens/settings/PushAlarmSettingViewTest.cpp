/*
 * Checks that the push reminder row shows the stored preference, and that pressing whichever
 * switch is visible flips both the preference and the visible switch.
 */
#include "game/screens/settings/PushAlarmSettingView.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/values/PlayerPrefKey.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace {

TEST(PushAlarmSettingView, TheSwitchShowsAndStoresTheSetting)
{
    Testing::TestGame game;
    auto& preferences = game->GetPreferences();
    // Set before the row is instantiated, so the row has to read the stored value as it is
    // created.
    preferences.SetInt(Values::PlayerPrefKey::push, 0);
    auto& row = game->Instantiate("PushAlarmSetting");
    auto& on = *row.Find("SwitchOn");
    auto& off = *row.Find("SwitchOff");
    EXPECT_FALSE(on.IsActiveSelf());
    EXPECT_TRUE(off.IsActiveSelf()) << "reminders off: the off switch shows";

    // The visible switch shows the present state, so pressing the off switch turns reminders on.
    off.GetComponent<Engine::UI::Button>()->OnClick.Raise();
    EXPECT_EQ(preferences.GetInt(Values::PlayerPrefKey::push), 1);
    EXPECT_TRUE(on.IsActiveSelf());
    EXPECT_FALSE(off.IsActiveSelf());

    on.GetComponent<Engine::UI::Button>()->OnClick.Raise();
    EXPECT_EQ(preferences.GetInt(Values::PlayerPrefKey::push), 0);
    EXPECT_FALSE(row.GetComponent<Screens::PushAlarmSettingView>()->IsOn());
}

} // namespace
