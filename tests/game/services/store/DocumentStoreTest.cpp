#include "game/services/store/PostgresDocumentStore.h"
#include "game/services/store/SqliteDocumentStore.h"
#include "support/TempDir.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <memory>
#include <thread>

namespace {

using nlohmann::json;
using Services::IDocumentStore;
using Services::SortOrder;

// The running test server's connection string, written by tests/support/postgres-server.
std::optional<std::string> TestServerConnection()
{
    std::ifstream file(VELTRANA_TEST_POSTGRES_STATE);
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("connection=")) {
            return line.substr(std::string("connection=").size());
        }
    }
    return std::nullopt;
}

// Each test gets an empty store of one kind; `Connect` opens a second client on it.
// The tests share one PostgreSQL server and run at once, so each test process keeps
// to collections of its own.
struct StoreKind {
    std::string Name;
    std::function<std::unique_ptr<IDocumentStore>(const std::filesystem::path& folder)> Connect;
};

// Test names and failure messages show the store by its name.
void PrintTo(const StoreKind& kind, std::ostream* out)
{
    *out << kind.Name;
}

const StoreKind Sqlite { "Sqlite", [](const std::filesystem::path& folder) {
                            return std::make_unique<Services::SqliteDocumentStore>(folder / "board.db");
                        } };

const StoreKind Postgres { "Postgres", [](const std::filesystem::path&) -> std::unique_ptr<IDocumentStore> {
                              return std::make_unique<Services::PostgresDocumentStore>(TestServerConnection().value());
                          } };

class DocumentStoreTest : public testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override
    {
        if (GetParam().Name == "Postgres" && !TestServerConnection()) {
            GTEST_SKIP() << "no test PostgreSQL server (ctest starts one)";
        }
        _store = Connect();
    }

    std::unique_ptr<IDocumentStore> Connect() { return GetParam().Connect(_folder.Path()); }
    const std::string Board = fmt::format("board_{}", ::getpid());
    const std::string Other = fmt::format("other_{}", ::getpid());
    IDocumentStore& Store() { return *_store; }

    void Post(std::string_view id, int score)
    {
        Store().Set(Board, id, { { "Id", id }, { "Name", "n" }, { "Score", score }, { "Tier", 1 } });
    }

    std::vector<std::string> Ids(SortOrder order, std::size_t limit)
    {
        std::vector<std::string> ids;
        for (const auto& document : Store().Query(Board, "Score", order, limit)) {
            ids.push_back(document.Id);
        }
        return ids;
    }

private:
    Testing::TempDir _folder;
    std::unique_ptr<IDocumentStore> _store;
};

TEST_P(DocumentStoreTest, SetReplacesTheWholeDocumentAndGetReadsItBack)
{
    EXPECT_FALSE(Store().Get(Board, "p1"));
    Store().Set(Board, "p1", { { "Name", "Ari" }, { "Score", 10 } });
    Store().Set(Board, "p1", { { "Score", 12 } });
    EXPECT_EQ(Store().Get(Board, "p1"), json({ { "Score", 12 } }));
    EXPECT_FALSE(Store().Get(Other, "p1")) << "collections are separate";
}

TEST_P(DocumentStoreTest, UpdateSetsNamedFieldsOfAnExistingDocumentOnly)
{
    EXPECT_FALSE(Store().Update(Board, "ghost", { { "Score", 1 } }));
    EXPECT_FALSE(Store().Get(Board, "ghost")) << "a failed update writes nothing";

    Store().Set(Board, "p1", { { "Id", "p1" }, { "Name", "Ari" }, { "Score", 10 }, { "Tier", 2 } });
    EXPECT_TRUE(Store().Update(Board, "p1", { { "Name", "Bo" }, { "Score", 40 } }));
    EXPECT_EQ(Store().Get(Board, "p1"), json({ { "Id", "p1" }, { "Name", "Bo" }, { "Score", 40 }, { "Tier", 2 } }));
}

TEST_P(DocumentStoreTest, DeleteTellsWhetherThereWasADocument)
{
    Post("p1", 5);
    EXPECT_TRUE(Store().Delete(Board, "p1"));
    EXPECT_FALSE(Store().Delete(Board, "p1"));
    EXPECT_FALSE(Store().Get(Board, "p1"));
}

TEST_P(DocumentStoreTest, OrderedQueryLeavesOutDocumentsWithoutTheFieldAndBreaksTiesById)
{
    Store().Set(Board, "count", { { "count", 4 } });
    Post("c", 20);
    Post("a", 20);
    Post("d", 5);
    Post("b", 90);
    Store().Set(Other, "z", { { "Score", 1000 } });

    EXPECT_EQ(Ids(SortOrder::Descending, 10), (std::vector<std::string> { "b", "c", "a", "d" }));
    EXPECT_EQ(Ids(SortOrder::Ascending, 10), (std::vector<std::string> { "d", "a", "c", "b" }));
    EXPECT_EQ(Ids(SortOrder::Descending, 2), (std::vector<std::string> { "b", "c" }));
    EXPECT_EQ(Ids(SortOrder::Ascending, 1), (std::vector<std::string> { "d" }));
    EXPECT_TRUE(Ids(SortOrder::Ascending, 0).empty());
}

TEST_P(DocumentStoreTest, NamesThatAreNotPlainIdentifiersAreRefusedAndIdsAreOnlyValues)
{
    Post("p1", 1);
    for (const char* field : { "", "Score; DROP TABLE documents", "Sc'ore", "1st", "a.b" }) {
        EXPECT_THROW(Store().Query(Board, field, SortOrder::Ascending, 5), std::invalid_argument) << field;
        EXPECT_THROW(Store().Update(Board, "p1", { { field, 1 } }), std::invalid_argument) << field;
    }
    EXPECT_THROW(Store().Get("leader board", "p1"), std::invalid_argument);
    EXPECT_THROW(Store().Get(Board, ""), std::invalid_argument);
    EXPECT_THROW(Store().Get(Board, std::string(IDocumentStore::MaxIdLength + 1, 'x')), std::invalid_argument);
    EXPECT_THROW(Store().Set(Board, "p2", json::array({ 1 })), std::invalid_argument);

    const std::string hostile = "x'); DELETE FROM documents; --";
    Post(hostile, 3);
    EXPECT_EQ(Store().Get(Board, hostile)->at("Score"), 3);
    EXPECT_EQ(Ids(SortOrder::Descending, 10), (std::vector<std::string> { hostile, "p1" }));
}

TEST_P(DocumentStoreTest, TwoClientsSeeEachOthersWritesAndConcurrentUpdatesKeepEveryField)
{
    auto other = Connect();
    Post("p1", 1);
    EXPECT_EQ(other->Get(Board, "p1")->at("Score"), 1);

    // Each client updates its own field of one document many times at once; a
    // read-merge-write that is not atomic would lose some of the other's writes.
    constexpr int Rounds = 60;
    auto hammer = [this](IDocumentStore& store, const char* field) {
        for (int i = 1; i <= Rounds; ++i) {
            ASSERT_TRUE(store.Update(Board, "p1", { { field, i } }));
        }
    };
    std::thread first(hammer, std::ref(Store()), "Score");
    std::thread second(hammer, std::ref(*other), "Tier");
    first.join();
    second.join();
    const auto document = *Store().Get(Board, "p1");
    EXPECT_EQ(document.at("Score"), Rounds);
    EXPECT_EQ(document.at("Tier"), Rounds);
    EXPECT_EQ(document.at("Name"), "n");
}

INSTANTIATE_TEST_SUITE_P(Stores, DocumentStoreTest, testing::Values(Sqlite, Postgres),
    [](const testing::TestParamInfo<StoreKind>& info) { return info.param.Name; });

TEST(PostgresConnection, TlsIsRequiredUnlessEveryHostIsThisMachine)
{
    struct Case {
        const char* connection;
        const char* sslMode;
    };
    const Case cases[] = {
        { "host=127.0.0.1 port=5432 dbname=board", "prefer" },
        { "host=localhost sslmode=disable", "disable" },
        { "host=/var/run/postgresql", "prefer" },
        { "hostaddr=::1", "prefer" },
        { "dbname=board", "prefer" },
        { "host=board.example.org sslmode=disable", "verify-full" },
        { "host=127.0.0.1,10.1.2.3", "verify-full" },
        { "postgresql://player:secret@board.example.org/board?sslmode=require", "verify-full" },
        { "postgresql://player:secret@localhost/board?sslmode=require", "require" },
    };
    for (const auto& c : cases) {
        const auto parameters = Services::ConnectionParameters(c.connection);
        std::string sslMode;
        for (const auto& [keyword, value] : parameters) {
            if (keyword == "sslmode") {
                sslMode = value;
            }
        }
        EXPECT_EQ(sslMode, c.sslMode) << c.connection;
    }
    EXPECT_THROW(Services::ConnectionParameters("host='unterminated"), Services::DocumentStoreError);
}

} // namespace
