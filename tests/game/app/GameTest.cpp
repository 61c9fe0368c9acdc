/*
 * Builds whole games through TestGame and checks how one starts, gives out its parts and ends. The
 * first two tests compare the globally reachable objects with the ones the game holds, then show
 * that these globals go away with the game and that two games cannot run together. The last test
 * ends games in different ways and reads the reminder file each one leaves, then restarts over the
 * same user folder. Games here are therefore scoped with care: one must be destroyed before the
 * next is built.
 */
#include "game/app/Game.h"

#include "engine/core/Fatal.h"
#include "game/context/GameContext.h"
#include "game/meta/KingRepository.h"
#include "game/save/SaveRepository.h"
#include "game/save/UserDB.h"
#include "game/services/IAppRestarter.h"
#include "game/services/ServiceHub.h"
#include "game/services/notifications/LocalNotificationService.h"
#include "game/values/PlayerPrefKey.h"
#include "support/FakeServices.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace {

// A FatalError becomes its text and a normal return becomes a fixed phrase, so one EXPECT_EQ
// checks both that the action failed and why. Other exception types pass through to the test.
std::string FatalMessage(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Engine::FatalError& error) {
        return error.what();
    }
    return "(no failure)";
}

TEST(Game, TheAccessorsReachTheRunningGamesOwnParts)
{
    App::GameOptions options;
    options.Seed = 42;
    auto clock = std::make_unique<Testing::HandClock>();
    // Taken before the move, which leaves the unique_ptr empty. The pointer owns nothing and
    // serves only to compare addresses.
    const Services::IClock* given = clock.get();
    options.Outside.Clock = std::move(clock);
    Testing::TestGame game(std::move(options));

    // Addresses are compared, not values, so an equal copy of the design data or player state
    // would fail.
    EXPECT_EQ(&Meta::DesignData::Current(), &game.Design());
    EXPECT_EQ(&Save::PlayerState::Current(), &game.State());
    EXPECT_EQ(&Save::SaveRepository::Instance(), &game.State().GetSaveRepository());
    EXPECT_EQ(&game.State().GetClock(), given) << "a service given in the options is the one used";
    EXPECT_NE(game.Game().GetServices().Cloud, nullptr) << "one left empty gets the local one";
    EXPECT_EQ(Context::GameContext::FindRunning<Services::GameServices>(), &game.Game().GetServices());
    EXPECT_EQ(game->GetSettings().seed, 42u);
    EXPECT_EQ(game->GetSettings().userDataDir, game.UserDir());
    game.State().GetSaveRepository().SetGuestData();
    EXPECT_EQ(&Save::UserDB::Currency().Get(), &game.State().GetSaveRepository().GetSaveData().GetCurrency());
}

TEST(Game, OneGameAtATimeAndNothingOutlivesIt)
{
    // Declared outside the block because it is compared after the first game is gone. It is read
    // before the 5 gold are added: with G gold at the start the first player ends at G + 5, and
    // the next game must show G again.
    std::int64_t newPlayersGold = 0;
    {
        Testing::TestGame game;
        game.State().GetSaveRepository().SetGuestData();
        newPlayersGold = Save::UserDB::Currency().GetGold();
        Save::UserDB::Currency().AddGold(5);
        EXPECT_NE(Meta::KingRepository::Get(1).HP, 0);

        // The second game gets a folder of its own, so the refusal cannot come from two games
        // sharing one.
        Testing::TempDir otherUser;
        App::GameOptions second;
        second.UserDir = otherUser.Path();
        EXPECT_EQ(
            FatalMessage([&] { App::Game another(std::move(second)); }), "a game was started while another one runs");
        EXPECT_EQ(&Meta::DesignData::Current(), &game.Design()) << "the running game is untouched";
    }
    // The first game's destructor has run by here. The globals must report that nothing is
    // current, and using them must fail with a clear message instead of reaching a destroyed
    // object.
    EXPECT_FALSE(Meta::DesignData::HasCurrent());
    EXPECT_FALSE(Save::PlayerState::HasCurrent());
    EXPECT_EQ(FatalMessage([] { Meta::KingRepository::Get(1); }), "design data used with no game running");
    EXPECT_EQ(FatalMessage([] { Save::SaveRepository::Instance(); }), "player data used with no game running");
    EXPECT_EQ(FatalMessage([] { Save::UserDB::Currency(); }), "player data used with no game running");

    Testing::TestGame next;
    next.State().GetSaveRepository().SetGuestData();
    EXPECT_EQ(Save::UserDB::Currency().GetGold(), newPlayersGold) << "the first game's player went with it";
}

// What the reminders' file holds, read as the next start would, before it cancels.
std::vector<Services::LocalNotificationService::State> Reminders(const std::filesystem::path& userDir)
{
    // A separate service on the same file sees what reached the disk, not what the game holds in
    // memory. A failed Initialise and a file without entries both give an empty list.
    Services::LocalNotificationService service(userDir / "notifications.json");
    std::vector<Services::LocalNotificationService::State> states;
    if (service.Initialise()) {
        for (const auto& entry : service.Entries()) {
            states.push_back(entry.Status);
        }
    }
    return states;
}

TEST(Game, OnlyARealQuitWithRemindersOnLeavesAReminderAndTheNextStartCancelsIt)
{
    using State = Services::LocalNotificationService::State;
    enum class End { Quit, Restart, TimeLimit };
    struct Case {
        const char* Name;
        End Ending;
        std::optional<int> PushAlarm; // none: as the first start leaves it
        bool Reminded;
    };
    // Each case builds its game inside the loop body, so it is destroyed before the next case
    // starts one.
    for (const Case test : { Case { "quit after the first start", End::Quit, std::nullopt, true },
             Case { "quit", End::Quit, 1, true }, Case { "quit, reminders off", End::Quit, 0, false },
             Case { "restart", End::Restart, 1, false }, Case { "time limit", End::TimeLimit, 1, false } }) {
        App::GameOptions options;
        options.OnlineServices = true;
        Testing::TestGame game(std::move(options));
        // Without a value the preference stays untouched. The first case expects a reminder all
        // the same, so an unset preference must count as on.
        if (test.PushAlarm) {
            game->GetPreferences().SetInt(Values::PlayerPrefKey::push, *test.PushAlarm);
        }
        switch (test.Ending) {
        case End::Quit:
            game->RequestQuit();
            break;
        case End::Restart:
            Services::ServiceHub::Of(game.World()).Restarter().Restart();
            break;
        // No request is made here: the loop simply ends, which must not count as the player
        // quitting.
        case End::TimeLimit:
            break;
        }
        game.Game().LoopEnded();
        const auto left = Reminders(game.UserDir());
        EXPECT_EQ(left.size(), test.Reminded ? 1u : 0u) << test.Name;
        if (!test.Reminded) {
            continue;
        }
        EXPECT_EQ(left.front(), State::Scheduled) << test.Name;
        EXPECT_EQ(game->GetPreferences().GetInt(Values::PlayerPrefKey::notification), 1) << "the service's id is kept";

        // The first options were moved into the game, so the restart needs new ones, again with
        // online services on. The old entry must stay in the file marked Cancelled; an empty list
        // would fail too.
        App::GameOptions again;
        again.OnlineServices = true;
        game.Restart(std::move(again));
        EXPECT_EQ(Reminders(game.UserDir()), std::vector { State::Cancelled }) << "the next start cancels it";
    }
}

} // namespace
