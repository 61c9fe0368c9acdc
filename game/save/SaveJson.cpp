/*
 * Reads and writes the JSON pieces that the save parts share: dates, nested objects and integer
 * map keys. An absent member is no error and leaves the caller's value alone, while a present one
 * of the wrong shape throws `SaveFormatError`.
 */
#include "game/save/SaveJson.h"

#include <charconv>

namespace Save {

void ReadDate(const Json& object, std::string_view name, Values::DateTime& out)
{
    const auto found = object.find(name);
    if (found == object.end()) {
        return;
    }
    // Checked first so that a wrong type raises `SaveFormatError` and not the JSON library's own
    // exception.
    if (!found->is_string()) {
        throw SaveFormatError("member " + std::string(name) + " is not a date");
    }
    const auto date = Values::DateTime::FromIso(found->get_ref<const std::string&>());
    if (!date) {
        throw SaveFormatError("member " + std::string(name) + " holds " + found->dump() + ", not a date");
    }
    // Reached only with a valid date, so `out` is unchanged after a throw.
    out = *date;
}

void WriteDate(Json& object, std::string_view name, const Values::DateTime& value)
{
    object[name] = value.ToIso();
}

const Json* FindObject(const Json& object, std::string_view name)
{
    const auto found = object.find(name);
    if (found == object.end()) {
        return nullptr;
    }
    // A member holding JSON null counts as present and throws.
    if (!found->is_object()) {
        throw SaveFormatError("member " + std::string(name) + " is not an object");
    }
    // Points into `object`, so it is valid only while that stays alive and unchanged.
    return &*found;
}

int ParseKey(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole key must be used: "-3" is read, while "12a", " 5", "+5" and numbers beyond `int`
    // throw.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        throw SaveFormatError("map key \"" + std::string(text) + "\" is not a whole number");
    }
    return value;
}

} // namespace Save
