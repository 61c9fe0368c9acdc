/*
 * Picks the leaderboard's database from the environment and opens the matching store.
 */
#include "game/services/store/BoardStoreSettings.h"

#include "game/services/store/PostgresDocumentStore.h"
#include "game/services/store/SqliteDocumentStore.h"

#include <cstdlib>

namespace Services {

BoardStoreSettings BoardStoreSettings::FromEnvironment(const std::filesystem::path& userFolder)
{
    BoardStoreSettings settings;
    const char* file = std::getenv(FileVariable);
    // A variable that is set but empty counts as unset, here and for the connection string.
    settings.SqliteFile = file && *file ? std::filesystem::path(file) : userFolder / DefaultFileName;
    if (const char* connection = std::getenv(PostgresVariable); connection && *connection) {
        settings.PostgresConnection = connection;
    }
    return settings;
}

std::unique_ptr<IDocumentStore> OpenBoardStore(const BoardStoreSettings& settings)
{
    // The SQLite path is filled in either way, so the presence of a connection string alone
    // decides.
    if (settings.PostgresConnection) {
        return std::make_unique<PostgresDocumentStore>(*settings.PostgresConnection);
    }
    return std::make_unique<SqliteDocumentStore>(settings.SqliteFile);
}

} // namespace Services
