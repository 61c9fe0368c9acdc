#pragma once

#include "engine/core/Fatal.h"
#include "engine/core/Resources.h"
#include "game/meta/Dictionary.h"
#include "game/meta/RowCodec.h"

#include <string>
#include <string_view>
#include <vector>

namespace Meta {

// Reads packed tables.
template <typename Row> class Repository {
public:
    // The table packed in the resource `fileName`, as a map that enumerates in sheet
    // order. A missing resource, bytes that are not a packed table of Row, or two rows
    // with one Id are fatal, naming the resource (and the row or the id).
    static Dictionary<Row> GetDataAsDictionary(const Engine::Resources& resources, std::string_view fileName)
    {
        if (!resources.Exists(fileName)) {
            Engine::Fatal("design table {} is missing", fileName);
        }
        return FromBytes(resources.ReadBytes(fileName), fileName);
    }

    static Dictionary<Row> FromBytes(const std::vector<std::uint8_t>& bytes, std::string_view fileName)
    {
        const nlohmann::json packed = nlohmann::json::from_msgpack(bytes, true, false);
        if (packed.is_discarded()) {
            Engine::Fatal("design table {} is not a packed table (unreadable bytes)", fileName);
        }
        const auto rows = packed.is_object() ? packed.find("gameData") : packed.end();
        if (!packed.is_object() || rows == packed.end() || !rows->is_array()) {
            Engine::Fatal("design table {} does not hold a \"gameData\" array", fileName);
        }
        GameData<Row> data;
        data.gameData.reserve(rows->size());
        for (std::size_t i = 0; i < rows->size(); ++i) {
            std::string error;
            auto row = RowCodec::Decode<Row>((*rows)[i], error);
            if (!row) {
                Engine::Fatal("design table {}, row {}: {}", fileName, i + 1, error);
            }
            data.gameData.push_back(std::move(*row));
        }
        return Dictionary<Row>(std::move(data.gameData), fileName);
    }
};

// The resource name of a row type's table: "Excel/" + its table name.
template <typename Row> std::string ResourceName()
{
    constexpr std::string_view folder = "Excel/";
    std::string name;
    name.reserve(folder.size() + Row::Table.size());
    name.append(folder).append(Row::Table);
    return name;
}

} // namespace Meta
