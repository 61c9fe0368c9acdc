#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Services {

// A document as a query returns it: its id in the collection and its fields.
struct StoredDocument {
    std::string Id;
    nlohmann::json Fields;
};

enum class SortOrder { Ascending, Descending };

// Raised by a store when the database itself fails (cannot open, busy past its
// time-out, connection lost). A missing document is not an error.
class DocumentStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Collections of JSON documents keyed by id: the shape of the leaderboard's storage.
// Collection and field names must pass `IsValidName`; ids are any non-empty text
// of at most `MaxIdLength` bytes. Every call blocks until the database answers, so
// the game calls a store from a worker and hands the result to the main loop.
class IDocumentStore {
public:
    static constexpr std::size_t MaxIdLength = 256;

    virtual ~IDocumentStore() = default;

    // The document's fields, or nothing when there is no such document.
    virtual std::optional<nlohmann::json> Get(std::string_view collection, std::string_view id) = 0;
    // Writes the document whole, replacing any document of that id. `fields` is an object.
    virtual void Set(std::string_view collection, std::string_view id, const nlohmann::json& fields) = 0;
    // Sets the named fields of an existing document and keeps its others. False, and
    // nothing written, when the document does not exist.
    virtual bool Update(std::string_view collection, std::string_view id, const nlohmann::json& fields) = 0;
    // False when there was nothing to delete.
    virtual bool Delete(std::string_view collection, std::string_view id) = 0;
    // At most `limit` documents that have `field`, ordered by it; equal values are
    // ordered by id in the same direction. Documents without the field are left out.
    virtual std::vector<StoredDocument> Query(
        std::string_view collection, std::string_view field, SortOrder order, std::size_t limit)
        = 0;
};

// Names of collections and fields: a letter or underscore, then letters, digits or
// underscores, 64 characters at most. Stores may use a checked name inside SQL, so
// nothing else gets through.
bool IsValidName(std::string_view name);

// Throws std::invalid_argument naming what is wrong with a call's arguments.
void CheckName(std::string_view what, std::string_view name);
void CheckId(std::string_view id);
void CheckFields(const nlohmann::json& fields);

} // namespace Services
