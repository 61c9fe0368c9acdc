#pragma once

#include "game/services/store/DocumentStore.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

struct pg_conn;

namespace Services {

// Documents in a PostgreSQL table as jsonb, for a board that many players share.
// Every value travels as a query parameter. The connection string holds the password,
// so it is never logged: only the host and database are. A host that is not this
// machine is reached only over TLS with its certificate and name verified.
class PostgresDocumentStore final : public IDocumentStore {
public:
    explicit PostgresDocumentStore(const std::string& connectionString);
    ~PostgresDocumentStore() override;
    PostgresDocumentStore(const PostgresDocumentStore&) = delete;
    PostgresDocumentStore& operator=(const PostgresDocumentStore&) = delete;

    std::optional<nlohmann::json> Get(std::string_view collection, std::string_view id) override;
    void Set(std::string_view collection, std::string_view id, const nlohmann::json& fields) override;
    bool Update(std::string_view collection, std::string_view id, const nlohmann::json& fields) override;
    bool Delete(std::string_view collection, std::string_view id) override;
    std::vector<StoredDocument> Query(
        std::string_view collection, std::string_view field, SortOrder order, std::size_t limit) override;

private:
    class Result;

    Result Run(const std::string& sql, std::initializer_list<std::string_view> parameters);
    void EnsureIndex(std::string_view field);
    // Runs a schema change in a transaction that holds the store's advisory lock.
    void InTableLock(const std::string& sql);

    pg_conn* _connection = nullptr;
    std::set<std::string, std::less<>> _indexedFields;
};

// True when every host the connection string names is this machine (a loopback
// address, "localhost" or a local socket folder): only then may TLS be left out.
bool IsLoopbackOnly(const std::string& connectionString);

// The connection string as libpq keywords and values, with "sslmode" forced to
// "verify-full" unless every host is this machine. Throws DocumentStoreError on a
// string libpq cannot read.
std::vector<std::pair<std::string, std::string>> ConnectionParameters(const std::string& connectionString);

} // namespace Services
