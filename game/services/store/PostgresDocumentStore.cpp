/*
 * Keeps JSON documents in one PostgreSQL table and turns the store's calls into SQL over a single
 * libpq connection. The constructor settles the connection settings, connects and makes the table.
 * After that, statements pass through Run, which reconnects if needed, sends the parameters and
 * throws DocumentStoreError on failure. Schema changes go through InTableLock, which wraps Run in
 * a transaction, and Query has an index made for its field before it first sorts by it. Results
 * come back as Result objects, and bodies are parsed from text by ParseBody.
 */
#include "game/services/store/PostgresDocumentStore.h"

#include <fmt/format.h>
#include <libpq-fe.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <vector>

namespace Services {

// One query's result, cleared when it goes.
class PostgresDocumentStore::Result {
public:
    explicit Result(PGresult* result)
        : _result(result, &PQclear)
    {
    }
    int Rows() const { return PQntuples(_result.get()); }
    std::string Text(int row, int column) const
    {
        // The length is passed along, so the text is copied whole without a search for its end.
        return { PQgetvalue(_result.get(), row, column),
            static_cast<std::size_t>(PQgetlength(_result.get(), row, column)) };
    }
    int Changed() const
    {
        // libpq gives the count as text, such as "3", and an empty string for a command that
        // affects no rows, which reads as 0 here.
        const char* count = PQcmdTuples(_result.get());
        return count && *count ? std::atoi(count) : 0;
    }

private:
    std::unique_ptr<PGresult, decltype(&PQclear)> _result;
};

namespace {

using Options = std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)>;

Options ParseConnectionString(const std::string& connectionString)
{
    char* error = nullptr;
    Options options(PQconninfoParse(connectionString.c_str(), &error), &PQconninfoFree);
    if (!options) {
        // The parser's message quotes no part of the string, only what is wrong.
        const std::string message = error ? error : "out of memory";
        PQfreemem(error);
        throw DocumentStoreError(fmt::format("postgres: bad connection string: {}", message));
    }
    return options;
}

bool IsLoopbackHost(std::string_view host)
{
    // An empty entry counts as this machine, and so does one that starts with '/', which libpq
    // takes as a socket folder.
    return host.empty() || host.front() == '/' || host == "localhost" || host == "::1" || host.starts_with("127.");
}

// Splits a comma-separated host list, as libpq reads it.
bool AllLoopback(std::string_view hosts)
{
    // One remote entry is enough to fail the list. For "localhost,db" the first pass accepts
    // "localhost" and drops ten characters, comma included; the second finds "db" and returns
    // false. Without a comma, substr takes all that is left, and that entry is the last.
    while (true) {
        const auto comma = hosts.find(',');
        if (!IsLoopbackHost(hosts.substr(0, comma))) {
            return false;
        }
        if (comma == std::string_view::npos) {
            return true;
        }
        hosts.remove_prefix(comma + 1);
    }
}

nlohmann::json ParseBody(const std::string& text)
{
    // With exceptions turned off, the parser marks bad text as discarded, so malformed text and
    // valid JSON that is no object, such as an array, end in the same DocumentStoreError.
    auto body = nlohmann::json::parse(text, nullptr, false);
    if (body.is_discarded() || !body.is_object()) {
        throw DocumentStoreError("postgres: a stored document is not a JSON object");
    }
    return body;
}

} // namespace

bool IsLoopbackOnly(const std::string& connectionString)
{
    const auto options = ParseConnectionString(connectionString);
    // libpq ends the array with an entry whose keyword is null. An option the string leaves out
    // has a null value, so a string that names no host passes as local. Both "host" and "hostaddr"
    // count, because libpq connects to the latter when it is given.
    for (auto* option = options.get(); option->keyword; ++option) {
        const std::string_view keyword = option->keyword;
        if ((keyword == "host" || keyword == "hostaddr") && option->val && !AllLoopback(option->val)) {
            return false;
        }
    }
    return true;
}

std::vector<std::pair<std::string, std::string>> ConnectionParameters(const std::string& connectionString)
{
    const auto options = ParseConnectionString(connectionString);
    const bool loopback = IsLoopbackOnly(connectionString);
    std::vector<std::pair<std::string, std::string>> parameters;
    std::string sslMode = "prefer";
    for (auto* option = options.get(); option->keyword; ++option) {
        if (!option->val) {
            continue;
        }
        // "sslmode" is held back here and added once after the loop, so the list never carries two
        // of them. "host=db sslmode=disable" yields host=db and sslmode=verify-full, while
        // "host=localhost sslmode=disable" keeps disable. A local string without the setting gets
        // "prefer".
        if (std::string_view(option->keyword) == "sslmode") {
            sslMode = option->val;
        } else {
            parameters.emplace_back(option->keyword, option->val);
        }
    }
    parameters.emplace_back("sslmode", loopback ? sslMode : "verify-full");
    return parameters;
}

PostgresDocumentStore::PostgresDocumentStore(const std::string& connectionString)
{
    const auto parameters = ConnectionParameters(connectionString);
    // These arrays borrow their characters from `parameters`, which must stay unchanged until the
    // connect call returns. Both end in a null, as libpq expects.
    std::vector<const char*> keywords;
    std::vector<const char*> values;
    for (const auto& [keyword, value] : parameters) {
        keywords.push_back(keyword.c_str());
        values.push_back(value.c_str());
    }
    keywords.push_back(nullptr);
    values.push_back(nullptr);

    // The final 0 keeps "dbname" a plain database name; otherwise libpq could unpack it as a
    // connection string with settings of its own.
    _connection = PQconnectdbParams(keywords.data(), values.data(), 0);
    if (PQstatus(_connection) != CONNECTION_OK) {
        // Copied first, because the text belongs to the connection that is closed next. libpq
        // hands back a connection object even for a failed attempt, and it has to be finished too.
        const std::string message = PQerrorMessage(_connection);
        PQfinish(_connection);
        throw DocumentStoreError(fmt::format("postgres: cannot connect: {}", message));
    }
    // The server's notices ("already exists, skipping") are for a console, not our log.
    PQsetNoticeProcessor(
        _connection, [](void*, const char* message) { spdlog::debug("postgres: {}", message); }, nullptr);
    spdlog::info("leaderboard store: PostgreSQL database '{}' on '{}'", PQdb(_connection), PQhost(_connection));

    // Two clients starting at once must not both try to make the table.
    try {
        // The "C" collation sorts ids by their bytes, so ties in a query come out in the same
        // order whatever the database's locale.
        InTableLock("CREATE TABLE IF NOT EXISTS documents ("
                    " collection text NOT NULL, id text COLLATE \"C\" NOT NULL, body jsonb NOT NULL,"
                    " PRIMARY KEY (collection, id))");
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the connection is
        // closed here.
        PQfinish(_connection);
        throw;
    }
}

PostgresDocumentStore::~PostgresDocumentStore()
{
    PQfinish(_connection);
}

PostgresDocumentStore::Result PostgresDocumentStore::Run(
    const std::string& sql, std::initializer_list<std::string_view> parameters)
{
    // The call that meets a lost connection throws; the next one sees the bad status here and
    // reconnects before it sends anything. If that fails too, the query below reports it.
    if (PQstatus(_connection) != CONNECTION_OK) {
        PQreset(_connection);
    }
    // libpq takes zero-terminated values.
    std::vector<std::string> texts(parameters.begin(), parameters.end());
    std::vector<const char*> values;
    values.reserve(texts.size());
    for (const auto& text : texts) {
        values.push_back(text.c_str());
    }
    // Null types let the server infer each parameter from the SQL, and the last 0 asks for results
    // as text. libpq accepts a single command per call here, which is why InTableLock sends its
    // steps one by one.
    PGresult* raw = PQexecParams(
        _connection, sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
    // Takes ownership before the status check, so a failed result is freed when the throw leaves.
    // A null result counts as a fatal error, and its message then comes from the connection.
    Result result(raw);
    const auto status = PQresultStatus(raw);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        const char* message = raw ? PQresultErrorMessage(raw) : PQerrorMessage(_connection);
        throw DocumentStoreError(fmt::format("postgres: {}", message));
    }
    return result;
}

void PostgresDocumentStore::EnsureIndex(std::string_view field)
{
    if (_indexedFields.contains(field)) {
        return;
    }
    // The field is a checked identifier; the index expression must match the query's.
    // Two clients making the same index at once would collide, hence the lock.
    InTableLock(fmt::format("CREATE INDEX IF NOT EXISTS documents_by_{0} ON documents"
                            " (collection, (body -> '{0}'), id)",
        field));
    // Remembered only after success, so a failed attempt is made again by the next query on this
    // field.
    _indexedFields.emplace(field);
}

void PostgresDocumentStore::InTableLock(const std::string& sql)
{
    Run("BEGIN", {});
    try {
        // The lock belongs to the transaction, so COMMIT or ROLLBACK releases it. Clients exclude
        // one another only while they use the same number. The one that waited then runs its IF
        // NOT EXISTS statement and finds the work done.
        Run("SELECT pg_advisory_xact_lock(7231)", {});
        Run(sql, {});
        Run("COMMIT", {});
    } catch (...) {
        // Sent directly, not through Run, which could throw in turn and hide the first error.
        PQclear(PQexec(_connection, "ROLLBACK"));
        throw;
    }
}

std::optional<nlohmann::json> PostgresDocumentStore::Get(std::string_view collection, std::string_view id)
{
    CheckName("collection", collection);
    CheckId(id);
    const auto result = Run("SELECT body::text FROM documents WHERE collection = $1 AND id = $2", { collection, id });
    if (result.Rows() == 0) {
        return std::nullopt;
    }
    return ParseBody(result.Text(0, 0));
}

void PostgresDocumentStore::Set(std::string_view collection, std::string_view id, const nlohmann::json& fields)
{
    CheckName("collection", collection);
    CheckId(id);
    CheckFields(fields);
    // Replaces the whole body: fields of an old document that are missing from `fields` are gone
    // afterwards. Update is the call that keeps them.
    Run("INSERT INTO documents (collection, id, body) VALUES ($1, $2, $3::jsonb)"
        " ON CONFLICT (collection, id) DO UPDATE SET body = excluded.body",
        { collection, id, fields.dump() });
}

bool PostgresDocumentStore::Update(std::string_view collection, std::string_view id, const nlohmann::json& fields)
{
    CheckName("collection", collection);
    CheckId(id);
    CheckFields(fields);
    // One statement: the server merges the named fields into the row it locks.
    const auto result = Run("UPDATE documents SET body = body || $3::jsonb WHERE collection = $1 AND id = $2",
        { collection, id, fields.dump() });
    // The merge covers top-level keys: {"Score":5,"Name":"A"} with {"Score":9} becomes
    // {"Score":9,"Name":"A"}, and a nested object is replaced whole. A matched row counts even if
    // its values stay the same, so false means that there was no such document.
    return result.Changed() > 0;
}

bool PostgresDocumentStore::Delete(std::string_view collection, std::string_view id)
{
    CheckName("collection", collection);
    CheckId(id);
    return Run("DELETE FROM documents WHERE collection = $1 AND id = $2", { collection, id }).Changed() > 0;
}

std::vector<StoredDocument> PostgresDocumentStore::Query(
    std::string_view collection, std::string_view field, SortOrder order, std::size_t limit)
{
    CheckName("collection", collection);
    CheckName("field", field);
    // Must follow CheckName, as the field is written into the SQL text of both the index and the
    // query.
    EnsureIndex(field);
    const char* direction = order == SortOrder::Ascending ? "ASC" : "DESC";
    // The id breaks ties in the same direction as the field, so the one index serves both orders,
    // read forwards or backwards. Documents without the field are left out.
    const auto sql = fmt::format("SELECT id, body::text FROM documents"
                                 " WHERE collection = $1 AND body -> '{0}' IS NOT NULL"
                                 " ORDER BY body -> '{0}' {1}, id {1} LIMIT $2",
        field, direction);
    const auto result = Run(sql, { collection, std::to_string(limit) });
    std::vector<StoredDocument> documents;
    documents.reserve(static_cast<std::size_t>(result.Rows()));
    for (int row = 0; row < result.Rows(); ++row) {
        documents.push_back({ result.Text(row, 0), ParseBody(result.Text(row, 1)) });
    }
    return documents;
}

} // namespace Services
