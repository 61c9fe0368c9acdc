/*
 * Reads single JSON values into typed row fields and refuses a value of the wrong kind instead of
 * converting it. A false result goes back to DecodeField, which turns it into an error naming the
 * field, and Decode then drops the whole row.
 */
#include "game/meta/RowCodec.h"

#include <limits>

namespace Meta {

namespace {

bool FitsInt(const nlohmann::json& value)
{
    // Unsigned values need their own test first, because the library also counts them as integers.
    // Read as int64, 18446744073709551615 would become -1 and pass the range check below.
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    }
    if (!value.is_number_integer()) {
        return false;
    }
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

} // namespace

bool RowCodec::DecodeValue(const nlohmann::json& value, int& out)
{
    if (!FitsInt(value)) {
        return false;
    }
    out = value.get<int>();
    return true;
}

bool RowCodec::DecodeValue(const nlohmann::json& value, float& out)
{
    // Whole numbers are accepted too, so a cell packed as 10 still loads into a float field.
    if (!value.is_number()) {
        return false;
    }
    out = value.get<float>();
    return true;
}

bool RowCodec::DecodeValue(const nlohmann::json& value, bool& out)
{
    if (!value.is_boolean()) {
        return false;
    }
    out = value.get<bool>();
    return true;
}

bool RowCodec::DecodeValue(const nlohmann::json& value, std::string& out)
{
    if (!value.is_string()) {
        return false;
    }
    out = value.get<std::string>();
    return true;
}

bool RowCodec::DecodeValue(const nlohmann::json& value, std::optional<std::string>& out)
{
    // Null is a valid value here and means no text, which stays distinct from an empty string.
    if (value.is_null()) {
        out.reset();
        return true;
    }
    if (!value.is_string()) {
        return false;
    }
    out = value.get<std::string>();
    return true;
}

bool RowCodec::DecodeValue(const nlohmann::json& value, std::vector<int>& out)
{
    if (!value.is_array()) {
        return false;
    }
    out.clear();
    out.reserve(value.size());
    for (const auto& element : value) {
        if (!FitsInt(element)) {
            // Elements read so far stay in the output on failure, so a caller must not use it
            // after false.
            return false;
        }
        out.push_back(element.get<int>());
    }
    return true;
}

} // namespace Meta
