#pragma once

#include "game/services/store/DocumentStore.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Services {

// Where the leaderboard's documents live. By default one SQLite file in the user data
// folder; "VELTRANA_BOARD_FILE" names another file (so several local profiles and
// processes share a board), and "VELTRANA_BOARD_POSTGRES" a PostgreSQL connection
// string, which wins when set. The connection string carries a password, so it comes
// from the environment rather than the command line, where any user can read it.
struct BoardStoreSettings {
    static constexpr const char* FileVariable = "VELTRANA_BOARD_FILE";
    static constexpr const char* PostgresVariable = "VELTRANA_BOARD_POSTGRES";
    static constexpr const char* DefaultFileName = "leaderboard.db";

    std::filesystem::path SqliteFile;
    std::optional<std::string> PostgresConnection;

    static BoardStoreSettings FromEnvironment(const std::filesystem::path& userFolder);
};

std::unique_ptr<IDocumentStore> OpenBoardStore(const BoardStoreSettings& settings);

} // namespace Services
