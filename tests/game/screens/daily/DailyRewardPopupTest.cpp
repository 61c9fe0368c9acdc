/*
 * Opens the daily reward popup on a guest's third login day and checks the day labels, the check
 * marks and the title. It also checks that an action added for closing runs at the first close and
 * not again after a reopening.
 */
#include "game/screens/daily/DailyRewardPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/meta/StringRepository.h"
#include "game/save/RecordType.h"
#include "game/save/SaveRepository.h"
#include "game/save/UserDB.h"
#include "game/ui/popups/PopupPool.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace {

using Save::UserDB;

TEST(DailyRewardPopup, DaysBeforeTodayAreCheckedAndTheCloseActionRunsOnce)
{
    Testing::TestGame game;
    Save::SaveRepository::Instance().SetGuestData();
    game->Instantiate("ViewMaker");
    // Three recorded logins make day 3 today, and every expectation below is built on that number.
    for (int i = 0; i < 3; ++i) {
        UserDB::Record().AddRecord(Save::RecordType::LoginDay, 1);
    }
    auto* popup = UI::PopupPool::Instance(game.World()).GetPopup<Screens::DailyRewardPopup>(UI::PopupType::DailyReward);
    // Closed before the action is added, so this close cannot be counted in announced.
    popup->Close();
    int announced = 0;
    popup->AddCloseAction([&announced] { ++announced; });
    popup->SetOn(true);

    Engine::GameObject& contents = popup->GetGameObject().FindRequired("Contents");
    auto dayText = [&](int day) {
        return contents.FindRequired("Day" + std::to_string(day) + "/TextDay")
            .GetComponent<Engine::UI::Text>()
            ->GetText();
    };
    // Today has a text of its own, while another day is written with its number.
    EXPECT_EQ(dayText(3), Meta::StringRepository::Get(283));
    EXPECT_EQ(dayText(4), Meta::StringRepository::GetWithFormat(282, 4));
    for (int day = 1; day <= Screens::DailyRewardPopup::Days; ++day) {
        // The check marks stop short of today: days 1 and 2 have one, day 3 and later do not.
        EXPECT_EQ(contents.FindRequired("Day" + std::to_string(day) + "/ImageCheck").IsActiveSelf(), day < 3) << day;
    }
    EXPECT_EQ(popup->GetGameObject().FindRequired("TextTitle").GetComponent<Engine::UI::Text>()->GetText(),
        Meta::StringRepository::GetWithFormat(281, 3));

    // The first close raises the counter to 1, and the second, after a plain reopening, must leave
    // it there.
    popup->Close();
    popup->SetOn(true);
    popup->Close();
    EXPECT_EQ(announced, 1) << "opened again by hand, the popup announces nothing";
}

} // namespace
