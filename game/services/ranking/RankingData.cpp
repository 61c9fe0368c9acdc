/*
 * Converts between board rows, their cached JSON form and the documents in the store. Both reading
 * paths go through IntField and TextField, which turn a missing, mistyped or oversized value into
 * nothing, and the whole row is then dropped. Names read either way are shortened by CutName.
 */
#include "game/services/ranking/RankingData.h"

#include "game/services/store/DocumentStore.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Services {

namespace {

std::optional<int> IntField(const nlohmann::json& object, const char* field)
{
    const auto found = object.find(field);
    if (found == object.end() || !found->is_number_integer()) {
        return std::nullopt;
    }
    const auto value = found->get<std::int64_t>();
    // Checked before the cast: 2147483648 yields nothing instead of wrapping to a negative number.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<std::string> TextField(const nlohmann::json& object, const char* field)
{
    const auto found = object.find(field);
    if (found == object.end() || !found->is_string()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

} // namespace

nlohmann::json Rank::ToFields() const
{
    // These capitalised keys are the ones RowsFromDocuments reads back; the cached form uses
    // lower-case keys, so the two are not interchangeable.
    return { { "Id", Id }, { "Name", Name }, { "Score", Score }, { "Tier", Tier } };
}

nlohmann::json RankingData::ToJson() const
{
    return { { "rank", rank }, { "score", score }, { "tier", tier }, { "name", name }, { "id", id } };
}

std::optional<RankingData> RankingData::FromJson(const nlohmann::json& json)
{
    if (!json.is_object()) {
        return std::nullopt;
    }
    const auto rank = IntField(json, "rank");
    const auto score = IntField(json, "score");
    const auto tier = IntField(json, "tier");
    const auto name = TextField(json, "name");
    const auto id = TextField(json, "id");
    if (!rank || !score || !tier || !name || !id) {
        return std::nullopt;
    }
    // The name is cut again because the stored text may hold a longer one.
    return RankingData { *rank, *score, *tier, CutName(*name, MaxNameLength), *id };
}

std::vector<RankingData> RowsFromDocuments(const std::vector<StoredDocument>& documents)
{
    std::vector<RankingData> rows;
    rows.reserve(documents.size());
    // The documents must arrive best first, since nothing here sorts them.
    for (const auto& document : documents) {
        const auto& fields = document.Fields;
        const auto score = IntField(fields, "Score");
        const auto tier = IntField(fields, "Tier");
        const auto name = TextField(fields, "Name");
        const auto id = TextField(fields, "Id");
        if (!score || !tier || !name || !id || id->empty() || id->size() > IDocumentStore::MaxIdLength) {
            continue;
        }
        // The rank comes from the rows kept so far: if the second of three documents is skipped,
        // the third gets rank 2.
        rows.push_back(
            { static_cast<int>(rows.size()) + 1, *score, *tier, CutName(*name, RankingData::MaxNameLength), *id });
    }
    return rows;
}

std::string CutName(std::string_view name, std::size_t characters)
{
    std::size_t end = 0;
    // Each round takes one lead byte and its continuation bytes. For "éa" cut to 1 character, end
    // moves to 1, then to 2 past the second byte of é, and the result is "é".
    for (std::size_t count = 0; end < name.size() && count < characters; ++count) {
        ++end;
        // Continuation bytes (10xxxxxx) belong to the character before them.
        while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) {
            ++end;
        }
    }
    return std::string(name.substr(0, end));
}

} // namespace Services
