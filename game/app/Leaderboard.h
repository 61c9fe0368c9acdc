#pragma once

#include "game/services/ranking/RankingAPI.h"

#include <memory>

namespace Engine {
class World;
}

namespace Services {
class IClock;
}

namespace App {

// The game's leaderboard: the board store the environment names (a shared SQLite file
// or a PostgreSQL server, else "leaderboard.db" in the user folder), its answers
// handed to the main loop through the services' result queue, posting as the player
// signed in to the store.
std::unique_ptr<Services::RankingAPI> MakeLeaderboard(Engine::World& world, const Services::IClock& clock);

// Who the board sees now: the store's user id and display name with the loaded save's
// score and tier. Signed in only while a signed-in save is loaded, so a guest (also
// one who signed out) never posts and never finds the account's row.
Services::RankingAPI::Player BoardPlayer(Engine::World& world);

} // namespace App
