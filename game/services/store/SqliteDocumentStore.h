#pragma once

#include "game/services/store/DocumentStore.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace Services {

// Documents in one SQLite file, as JSON text in a table keyed by collection and id.
// Several processes may share the file: it runs in WAL mode and waits up to
// `busyTimeoutMs` for another writer. One object serves one thread at a time.
class SqliteDocumentStore final : public IDocumentStore {
public:
    explicit SqliteDocumentStore(const std::filesystem::path& file, int busyTimeoutMs = 5000);
    ~SqliteDocumentStore() override;
    SqliteDocumentStore(const SqliteDocumentStore&) = delete;
    SqliteDocumentStore& operator=(const SqliteDocumentStore&) = delete;

    std::optional<nlohmann::json> Get(std::string_view collection, std::string_view id) override;
    void Set(std::string_view collection, std::string_view id, const nlohmann::json& fields) override;
    bool Update(std::string_view collection, std::string_view id, const nlohmann::json& fields) override;
    bool Delete(std::string_view collection, std::string_view id) override;
    std::vector<StoredDocument> Query(
        std::string_view collection, std::string_view field, SortOrder order, std::size_t limit) override;

private:
    class Statement;

    Statement& Prepared(const std::string& sql);
    Statement& OrderedQuery(std::string_view field, SortOrder order);
    void Execute(const char* sql);

    sqlite3* _db = nullptr;
    // Kept for the life of the connection; ordered queries get one per field and direction.
    std::map<std::string, std::unique_ptr<Statement>> _statements;
};

} // namespace Services
