// Leaderboard documents are written by other clients: whatever a store hands back must
// become rows or be left out, never crash, and the rows kept are ranked 1, 2, 3, ...
// with names no longer than the board shows. The input is a JSON array of documents,
// each {"Id": ..., "Fields": ...}; anything else is read as the fields of one document.
#include "game/services/ranking/RankingData.h"
#include "game/services/store/DocumentStore.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>

namespace {

std::size_t Characters(const std::string& text)
{
    std::size_t count = 0;
    for (const unsigned char c : text) {
        count += (c & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto json = nlohmann::json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) {
        return 0;
    }
    std::vector<Services::StoredDocument> documents;
    if (json.is_array()) {
        for (const auto& entry : json) {
            Services::StoredDocument document;
            if (entry.is_object()) {
                if (const auto id = entry.find("Id"); id != entry.end() && id->is_string()) {
                    document.Id = id->get<std::string>();
                }
                if (const auto fields = entry.find("Fields"); fields != entry.end()) {
                    document.Fields = *fields;
                }
            } else {
                document.Fields = entry;
            }
            documents.push_back(std::move(document));
        }
    } else {
        documents.push_back({ "fuzz", json });
    }
    const auto rows = Services::RowsFromDocuments(documents);
    if (rows.size() > documents.size()) {
        std::abort();
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].rank != static_cast<int>(i + 1)
            || Characters(rows[i].name) > Services::RankingData::MaxNameLength) {
            std::abort();
        }
    }
    return 0;
}
