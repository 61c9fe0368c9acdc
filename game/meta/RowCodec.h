#pragma once

#include "game/meta/Enums.h"
#include "game/meta/GameData.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Meta {

// Converts rows to and from their packed form: an object per row with one member per
// field of Row::Fields(), in that order. Decoding is strict about shapes, so a table
// packed from another schema fails loudly instead of loading zeros.
class RowCodec {
public:
    template <typename Row> static nlohmann::ordered_json Encode(const Row& row)
    {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        std::apply(
            [&](const auto&... field) { ((object[std::string(field.Name)] = EncodeValue(row.*field.Member)), ...); },
            Row::Fields());
        return object;
    }

    template <typename Row> static nlohmann::ordered_json Encode(const GameData<Row>& data)
    {
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        for (const Row& row : data.gameData) {
            rows.push_back(Encode(row));
        }
        nlohmann::ordered_json packed = nlohmann::ordered_json::object();
        packed["gameData"] = std::move(rows);
        return packed;
    }

    // The packed bytes of a table (MessagePack of {"gameData": [rows]}).
    template <typename Row> static std::vector<std::uint8_t> Pack(const GameData<Row>& data)
    {
        return nlohmann::ordered_json::to_msgpack(Encode(data));
    }

    // Decodes one row; the error names the first field that is missing or of the wrong
    // type, or is empty when the row is sound.
    template <typename Row> static std::optional<Row> Decode(const nlohmann::json& object, std::string& error)
    {
        if (!object.is_object()) {
            error = "a row is not an object";
            return std::nullopt;
        }
        Row row;
        std::apply(
            [&](const auto&... field) {
                ((error.empty() ? DecodeField(object, field.Name, row.*field.Member, error) : void()), ...);
            },
            Row::Fields());
        if (!error.empty()) {
            return std::nullopt;
        }
        return row;
    }

private:
    static nlohmann::ordered_json EncodeValue(int value) { return value; }
    static nlohmann::ordered_json EncodeValue(float value) { return static_cast<double>(value); }
    static nlohmann::ordered_json EncodeValue(bool value) { return value; }
    static nlohmann::ordered_json EncodeValue(const std::string& value) { return value; }
    static nlohmann::ordered_json EncodeValue(const std::optional<std::string>& value)
    {
        return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
    }
    static nlohmann::ordered_json EncodeValue(const std::vector<int>& value) { return value; }
    template <MetaEnum E> static nlohmann::ordered_json EncodeValue(E value) { return static_cast<int>(value); }

    static bool DecodeValue(const nlohmann::json& value, int& out);
    static bool DecodeValue(const nlohmann::json& value, float& out);
    static bool DecodeValue(const nlohmann::json& value, bool& out);
    static bool DecodeValue(const nlohmann::json& value, std::string& out);
    static bool DecodeValue(const nlohmann::json& value, std::optional<std::string>& out);
    static bool DecodeValue(const nlohmann::json& value, std::vector<int>& out);
    template <MetaEnum E> static bool DecodeValue(const nlohmann::json& value, E& out)
    {
        if (!value.is_number_integer()) {
            return false;
        }
        const auto member = EnumFromValue<E>(value.get<long long>());
        if (member) {
            out = *member;
        }
        return member.has_value();
    }

    template <typename T>
    static void DecodeField(const nlohmann::json& object, std::string_view name, T& out, std::string& error)
    {
        const auto found = object.find(std::string(name));
        if (found == object.end()) {
            error = "field " + std::string(name) + " is missing";
        } else if (!DecodeValue(*found, out)) {
            error = "field " + std::string(name) + " holds " + found->dump() + ", not a value of its type";
        }
    }
};

} // namespace Meta
