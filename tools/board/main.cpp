// veltrana-board: looks after a leaderboard store. The game never creates the counter
// document, so a new board starts here; it also lists the top and removes a player.

#include "engine/core/DataFolders.h"
#include "game/services/store/BoardStoreSettings.h"
#include "game/services/store/LeaderboardDocuments.h"
#include "game/values/AppFolders.h"
#include "game/values/Version.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <iostream>

namespace {

namespace Board = Services::LeaderboardDocuments;

// Counts the player documents already there, so a board made by hand or recovered
// from a lost counter starts from the truth.
int CreateCounter(Services::IDocumentStore& store)
{
    // An existing counter is left as it is; the command creates one but never resets it.
    if (store.Get(Board::Collection, Board::CounterId)) {
        std::cerr << "veltrana-board: the counter document exists already\n";
        return 1;
    }
    // SIZE_MAX asks for every document. The counter lives in the same collection, but the check
    // above has shown it is absent, so it cannot be counted as a player.
    const auto players = store.Query(Board::Collection, Board::ScoreField, Services::SortOrder::Descending, SIZE_MAX);
    store.Set(Board::Collection, Board::CounterId, { { Board::CounterField, players.size() } });
    fmt::print("counter created: {} player documents\n", players.size());
    return 0;
}

int ListTop(Services::IDocumentStore& store, std::size_t count)
{
    int rank = 0;
    // Ranks follow the query's order and start at 1; equal scores still get successive ranks. A
    // missing score or tier prints as null, and a missing name as nothing.
    for (const auto& document :
        store.Query(Board::Collection, Board::ScoreField, Services::SortOrder::Descending, count)) {
        const auto& fields = document.Fields;
        fmt::print("{:>5}  {:>10}  tier {:>3}  {}  ({})\n", ++rank,
            fields.value(Board::ScoreField, nlohmann::json()).dump(), fields.value("Tier", nlohmann::json()).dump(),
            fields.value("Name", std::string()), document.Id);
    }
    if (const auto counter = store.Get(Board::Collection, Board::CounterId)) {
        fmt::print("counter: {}\n", counter->value(Board::CounterField, nlohmann::json()).dump());
    } else {
        fmt::print("counter: none (nothing is posted until `veltrana-board init`)\n");
    }
    return 0;
}

int RemovePlayer(Services::IDocumentStore& store, const std::string& id)
{
    // Players and the counter share one collection, so without this check the counter could be
    // deleted by its id.
    if (id == Board::CounterId) {
        std::cerr << "veltrana-board: '" << id << "' is the counter, not a player\n";
        return 1;
    }
    // Stops before the counter is touched: an unknown id must not lower the count.
    if (!store.Delete(Board::Collection, id)) {
        std::cerr << "veltrana-board: no player document '" << id << "'\n";
        return 1;
    }
    // Keep the clients' counter in step with the documents.
    if (auto counter = store.Get(Board::Collection, Board::CounterId)) {
        // A missing field reads as 0 and the result stops at 0: 5 becomes 4, while 0 stays 0.
        // Without a counter document nothing is written, so removing a player never creates one.
        const auto count = counter->value(Board::CounterField, 0);
        store.Update(Board::Collection, Board::CounterId, { { Board::CounterField, count > 0 ? count - 1 : 0 } });
    }
    fmt::print("removed {}\n", id);
    return 0;
}

} // namespace

// Parses the command line, settles which store to use, opens it and runs the one command chosen.
// The exit code is 0 on success and 1 when a command refuses or the store throws.
int main(int argc, char** argv)
{
    CLI::App app("Look after a Veltrana leaderboard store. Without --file it uses $VELTRANA_BOARD_FILE or the "
                 "user data folder's leaderboard.db; $VELTRANA_BOARD_POSTGRES (a PostgreSQL connection string) "
                 "selects a PostgreSQL store instead.");
    // Exactly one subcommand must be given, which is why front() below is valid and why whatever
    // is neither "init" nor "top" must be "remove".
    app.require_subcommand(1);
    std::string file;
    app.add_option("--file", file, "SQLite board file");

    app.add_subcommand("init", "create the counter document");
    // Keeps its 20 when the argument is left out. The parser writes into these variables, so they
    // are declared before the parse and read after it.
    std::size_t count = 20;
    app.add_subcommand("top", "list the best players")->add_option("count", count, "how many (default 20)");
    std::string id;
    app.add_subcommand("remove", "remove one player's document")->add_option("id", id, "player id")->required();
    app.set_version_flag("--version", std::string("veltrana-board ") + std::string(Values::Version::Name()));
    // The macro returns from main itself for --help, --version and bad arguments, so no store is
    // opened in those cases.
    CLI11_PARSE(app, argc, argv);

    auto settings
        = Services::BoardStoreSettings::FromEnvironment(Engine::DefaultUserDataDir(Values::AppFolders::appName));
    // An explicit file wins over the environment. The PostgreSQL connection has to be cleared as
    // well, since it would otherwise select that store in place of the file.
    if (!file.empty()) {
        settings.SqliteFile = file;
        settings.PostgresConnection.reset();
    }
    // Covers the opening of the store and the commands, so an exception from either ends as a
    // message and exit code 1.
    try {
        const auto store = Services::OpenBoardStore(settings);
        const auto* command = app.get_subcommands().front();
        if (command->get_name() == "init") {
            return CreateCounter(*store);
        }
        if (command->get_name() == "top") {
            return ListTop(*store, count);
        }
        return RemovePlayer(*store, id);
    } catch (const std::exception& error) {
        std::cerr << "veltrana-board: " << error.what() << '\n';
        return 1;
    }
}
