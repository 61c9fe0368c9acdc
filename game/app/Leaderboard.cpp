/*
 * Joins the ranking service to the game through three callables: one opens the store, one posts
 * answers to the result queue, one describes the player. The store's settings are read once, when
 * the board is made. The player is read from the save afresh on each call, so a new score or
 * sign-in shows at the next one.
 */
#include "game/app/Leaderboard.h"

#include "engine/core/World.h"
#include "game/meta/BaseRepository.h"
#include "game/online/GooglePlayGameServiceAPI.h"
#include "game/save/LevelRepository.h"
#include "game/save/PlayerState.h"
#include "game/save/SaveRepository.h"
#include "game/save/UserDB.h"
#include "game/services/ResultQueue.h"
#include "game/services/ServiceHub.h"
#include "game/services/store/BoardStoreSettings.h"

namespace App {

std::unique_ptr<Services::RankingAPI> MakeLeaderboard(Engine::World& world, const Services::IClock& clock)
{
    auto store = Services::BoardStoreSettings::FromEnvironment(world.GetSettings().userDataDir);
    // The queue, not the hub: the worker may still answer while the world goes down.
    std::shared_ptr<Services::ResultQueue> results = Services::ServiceHub::Of(world).Results();
    // The last callable holds `world` by reference, so the board must be gone before the world is.
    return std::make_unique<Services::RankingAPI>(
        [store = std::move(store)] { return Services::OpenBoardStore(store); },
        [results](std::function<void()> answer) { results->Post(std::move(answer)); }, clock, world.GetPreferences(),
        Meta::BaseRepository::GetMaxRecordCount(), [&world] { return BoardPlayer(world); });
}

Services::RankingAPI::Player BoardPlayer(Engine::World& world)
{
    Services::RankingAPI::Player player;
    // The order matters: the save is asked for only once a player state is current. Without
    // either, a default player is returned.
    if (!Save::PlayerState::HasCurrent() || !Save::SaveRepository::Instance().HasSave()) {
        return player;
    }
    player.Score = Save::UserDB::Level().GetScore();
    player.Tier = Save::UserDB::Level().GetBattleLevel();
    const Services::GooglePlayGameServiceAPI* games = Services::GooglePlayGameServiceAPI::Instance(world);
    // SignedIn implies that `games` is set, which the two reads below rely on.
    player.SignedIn = games != nullptr && Save::SaveRepository::Instance().IsGoogle();
    if (player.SignedIn) {
        player.UserId = games->UserId();
        player.DisplayName = games->DisplayName();
    }
    return player;
}

} // namespace App
