/*
 * Keeps JSON documents in one SQLite table and runs the store's calls through cached prepared
 * statements. A call fetches its statement from Prepared, or from OrderedQuery for sorted reads,
 * binds values, steps through rows and leaves the reset to a Use guard. Execute handles setup and
 * transaction commands, which need no values or rows. Update is the one call that spans several
 * statements, so it opens its own transaction around Get and the write. SQLite errors surface as
 * DocumentStoreError.
 */
#include "game/services/store/SqliteDocumentStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>

namespace Services {

// A prepared statement that resets itself for the next use.
class SqliteDocumentStore::Statement {
public:
    Statement(sqlite3* db, const std::string& sql)
        : _db(db)
    {
        // The persistent flag tells SQLite that the statement will be kept for long. On failure
        // _stmt stays null, so there is nothing to finalize although the destructor will not run.
        if (sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &_stmt, nullptr) != SQLITE_OK) {
            throw DocumentStoreError(fmt::format("sqlite: cannot prepare a statement: {}", sqlite3_errmsg(db)));
        }
    }
    ~Statement() { sqlite3_finalize(_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Resets the statement when the scope that used it ends, however it ends.
    class Use {
    public:
        explicit Use(Statement& statement)
            : _statement(statement)
        {
        }
        // A read left unreset would hold its snapshot of the database open, and a new value cannot
        // be bound to a statement that is still running.
        ~Use() { _statement.Reset(); }
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        Statement& _statement;
    };

    Statement& Bind(int index, std::string_view text)
    {
        // SQLITE_TRANSIENT makes SQLite copy the text during the call, so a temporary such as the
        // result of dump() may go right after. Indexes start at 1.
        Check(sqlite3_bind_text(_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Statement& Bind(int index, sqlite3_int64 value)
    {
        Check(sqlite3_bind_int64(_stmt, index, value));
        return *this;
    }
    // True while there is a row to read.
    bool Step()
    {
        const int result = sqlite3_step(_stmt);
        if (result == SQLITE_ROW) {
            return true;
        }
        if (result != SQLITE_DONE) {
            // Copied before the reset, since later SQLite calls may replace the connection's
            // message.
            const std::string message = sqlite3_errmsg(_db);
            Reset();
            throw DocumentStoreError(fmt::format("sqlite: {}", message));
        }
        return false;
    }
    std::string Text(int column) const
    {
        // The text is fetched before its byte count, because that call settles the encoding which
        // the count refers to. A NULL column reads as an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_stmt, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_stmt, column))) : std::string();
    }
    // The count belongs to the connection's latest INSERT, UPDATE or DELETE, so read it straight
    // after Step, before another write runs.
    int Changes() const { return sqlite3_changes(_db); }
    void Reset()
    {
        sqlite3_reset(_stmt);
        // A reset alone keeps the bound values; this drops them, so none carries over into the
        // next use.
        sqlite3_clear_bindings(_stmt);
    }

private:
    void Check(int result) const
    {
        if (result != SQLITE_OK) {
            throw DocumentStoreError(fmt::format("sqlite: cannot bind a value: {}", sqlite3_errmsg(_db)));
        }
    }

    sqlite3* _db;
    sqlite3_stmt* _stmt = nullptr;
};

namespace {

nlohmann::json ParseBody(const std::string& text)
{
    auto body = nlohmann::json::parse(text, nullptr, false);
    if (body.is_discarded() || !body.is_object()) {
        throw DocumentStoreError("sqlite: a stored document is not a JSON object");
    }
    return body;
}

} // namespace

SqliteDocumentStore::SqliteDocumentStore(const std::filesystem::path& file, int busyTimeoutMs)
{
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    // A failed open can still leave a handle that holds the error message and must be closed. The
    // handle is null when SQLite had no memory for it.
    if (sqlite3_open_v2(file.c_str(), &_db, flags, nullptr) != SQLITE_OK) {
        const std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        throw DocumentStoreError(fmt::format("sqlite: cannot open {}: {}", file.string(), message));
    }
    // Set before the table is made, as that may already have to wait for another process's write.
    sqlite3_busy_timeout(_db, busyTimeoutMs);
    try {
        Execute("PRAGMA journal_mode=WAL");
        // With WAL, this syncs at checkpoints instead of at each commit: a power cut may lose the
        // latest commits but does not corrupt the file.
        Execute("PRAGMA synchronous=NORMAL");
        Execute("CREATE TABLE IF NOT EXISTS documents ("
                " collection TEXT NOT NULL, id TEXT NOT NULL, body TEXT NOT NULL,"
                " PRIMARY KEY (collection, id)) WITHOUT ROWID");
    } catch (...) {
        // The destructor does not run after a throw from here. No prepared statement exists yet,
        // so the handle can be closed at once.
        sqlite3_close(_db);
        throw;
    }
}

SqliteDocumentStore::~SqliteDocumentStore()
{
    // The statements must be finalized first: sqlite3_close refuses to close a connection that
    // still has some, and the map itself would be destroyed only after this body.
    _statements.clear();
    sqlite3_close(_db);
}

void SqliteDocumentStore::Execute(const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // The message is SQLite's own allocation, so it is copied and then freed before the throw.
        const std::string message = error ? error : sqlite3_errmsg(_db);
        sqlite3_free(error);
        throw DocumentStoreError(fmt::format("sqlite: {}", message));
    }
}

SqliteDocumentStore::Statement& SqliteDocumentStore::Prepared(const std::string& sql)
{
    // If preparing throws, the slot stays empty and the next call tries again. Map entries do not
    // move, so the returned reference holds until the store closes. Callers with the same SQL
    // share one statement, so their uses must not overlap.
    auto& slot = _statements[sql];
    if (!slot) {
        slot = std::make_unique<Statement>(_db, sql);
    }
    return *slot;
}

SqliteDocumentStore::Statement& SqliteDocumentStore::OrderedQuery(std::string_view field, SortOrder order)
{
    // The field is a checked identifier, so it can stand in the SQL; written as a
    // literal path, the expression matches the index made for it below.
    const std::string path = fmt::format("'$.{}'", field);
    const char* direction = order == SortOrder::Ascending ? "ASC" : "DESC";
    // For "Score" descending this sorts by json_extract(body, '$.Score') DESC, id DESC. A missing
    // field and a JSON null both extract as NULL and are left out.
    const std::string sql = fmt::format("SELECT id, body FROM documents"
                                        " WHERE collection = ?1 AND json_extract(body, {0}) IS NOT NULL"
                                        " ORDER BY json_extract(body, {0}) {1}, id {1} LIMIT ?2",
        path, direction);
    // A cached statement shows that its index was already made. The other direction has its own
    // SQL and comes through here once more, where IF NOT EXISTS makes it a no-op.
    if (!_statements.contains(sql)) {
        Execute(fmt::format("CREATE INDEX IF NOT EXISTS documents_by_{0} ON documents"
                            " (collection, json_extract(body, {1}), id)",
            field, path)
                    .c_str());
    }
    return Prepared(sql);
}

std::optional<nlohmann::json> SqliteDocumentStore::Get(std::string_view collection, std::string_view id)
{
    CheckName("collection", collection);
    CheckId(id);
    auto& select = Prepared("SELECT body FROM documents WHERE collection = ?1 AND id = ?2");
    Statement::Use use(select);
    select.Bind(1, collection).Bind(2, id);
    if (!select.Step()) {
        return std::nullopt;
    }
    // The body is copied and parsed before `use` resets the statement on the way out.
    return ParseBody(select.Text(0));
}

void SqliteDocumentStore::Set(std::string_view collection, std::string_view id, const nlohmann::json& fields)
{
    CheckName("collection", collection);
    CheckId(id);
    CheckFields(fields);
    auto& upsert = Prepared("INSERT INTO documents (collection, id, body) VALUES (?1, ?2, ?3)"
                            " ON CONFLICT (collection, id) DO UPDATE SET body = excluded.body");
    Statement::Use use(upsert);
    upsert.Bind(1, collection).Bind(2, id).Bind(3, fields.dump());
    upsert.Step();
}

bool SqliteDocumentStore::Update(std::string_view collection, std::string_view id, const nlohmann::json& fields)
{
    CheckName("collection", collection);
    CheckId(id);
    CheckFields(fields);
    // Read, merge and write under one write lock, so a second process cannot slip a
    // write of its own between the read and the write.
    Execute("BEGIN IMMEDIATE");
    try {
        auto body = Get(collection, id);
        if (!body) {
            Execute("ROLLBACK");
            return false;
        }
        // Merges top-level keys: {"Score":5,"Name":"A"} with {"Score":9} keeps the name and takes
        // the new score, while a nested object is replaced whole.
        body->update(fields);
        auto& write = Prepared("UPDATE documents SET body = ?3 WHERE collection = ?1 AND id = ?2");
        {
            // This inner scope resets the write before COMMIT, as Get has done with its read, so
            // no statement is in use when the transaction ends.
            Statement::Use use(write);
            write.Bind(1, collection).Bind(2, id).Bind(3, body->dump());
            write.Step();
        }
        Execute("COMMIT");
        return true;
    } catch (...) {
        // Called directly, not through Execute, so a failing rollback cannot replace the error
        // being passed on. SQLite may already have rolled back by itself.
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

bool SqliteDocumentStore::Delete(std::string_view collection, std::string_view id)
{
    CheckName("collection", collection);
    CheckId(id);
    auto& remove = Prepared("DELETE FROM documents WHERE collection = ?1 AND id = ?2");
    Statement::Use use(remove);
    remove.Bind(1, collection).Bind(2, id);
    remove.Step();
    return remove.Changes() > 0;
}

std::vector<StoredDocument> SqliteDocumentStore::Query(
    std::string_view collection, std::string_view field, SortOrder order, std::size_t limit)
{
    CheckName("collection", collection);
    CheckName("field", field);
    auto& query = OrderedQuery(field, order);
    Statement::Use use(query);
    // SQLite takes a negative LIMIT as no limit, and the largest 64-bit size_t would turn into -1
    // in the cast, so the value is capped first.
    query.Bind(1, collection).Bind(2, static_cast<sqlite3_int64>(std::min<std::size_t>(limit, INT64_MAX)));
    std::vector<StoredDocument> documents;
    while (query.Step()) {
        // One stored body that is no object throws here and drops the rows gathered so far; the
        // guard still resets the statement.
        documents.push_back({ query.Text(0), ParseBody(query.Text(1)) });
    }
    return documents;
}

} // namespace Services
