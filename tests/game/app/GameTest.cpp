#include "game/app/Game.h"

#include "engine/core/Fatal.h"
#include "game/context/GameContext.h"
#include "game/meta/KingRepository.h"
#include "game/save/SaveRepository.h"
#include "game/save/UserDB.h"
#include "support/FakeServices.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace {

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
    const Services::IClock* given = clock.get();
    options.Outside.Clock = std::move(clock);
    Testing::TestGame game(std::move(options));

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
    std::int64_t newPlayersGold = 0;
    {
        Testing::TestGame game;
        game.State().GetSaveRepository().SetGuestData();
        newPlayersGold = Save::UserDB::Currency().GetGold();
        Save::UserDB::Currency().AddGold(5);
        EXPECT_NE(Meta::KingRepository::Get(1).HP, 0);

        Testing::TempDir otherUser;
        App::GameOptions second;
        second.UserDir = otherUser.Path();
        EXPECT_EQ(
            FatalMessage([&] { App::Game another(std::move(second)); }), "a game was started while another one runs");
        EXPECT_EQ(&Meta::DesignData::Current(), &game.Design()) << "the running game is untouched";
    }
    EXPECT_FALSE(Meta::DesignData::HasCurrent());
    EXPECT_FALSE(Save::PlayerState::HasCurrent());
    EXPECT_EQ(FatalMessage([] { Meta::KingRepository::Get(1); }), "design data used with no game running");
    EXPECT_EQ(FatalMessage([] { Save::SaveRepository::Instance(); }), "player data used with no game running");
    EXPECT_EQ(FatalMessage([] { Save::UserDB::Currency(); }), "player data used with no game running");

    Testing::TestGame next;
    next.State().GetSaveRepository().SetGuestData();
    EXPECT_EQ(Save::UserDB::Currency().GetGold(), newPlayersGold) << "the first game's player went with it";
}

} // namespace
