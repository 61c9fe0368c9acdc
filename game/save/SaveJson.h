#pragma once

#include "game/values/DateTime.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Save {

// Save text is read and written with members in declaration order.
using Json = nlohmann::ordered_json;

// A save that is JSON but not the shape of a player state.
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads `name` into `out` when present; a present value of another type throws, so a
// damaged save is refused as a whole instead of loading half a player.
template <typename T> void ReadMember(const Json& object, std::string_view name, T& out)
{
    const auto found = object.find(name);
    if (found != object.end()) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!found->is_boolean()) {
                throw SaveFormatError("member " + std::string(name) + " is not true or false");
            }
        } else if constexpr (std::is_integral_v<T>) {
            if (!found->is_number_integer()) {
                throw SaveFormatError("member " + std::string(name) + " is not a whole number");
            }
            // A number wider than the member is held at the member's limit, never wrapped
            // round to a small one.
            const long long wide = found->is_number_unsigned() ? static_cast<long long>(std::min<unsigned long long>(
                                       found->get<unsigned long long>(), std::numeric_limits<long long>::max()))
                                                               : found->get<long long>();
            out = static_cast<T>(
                std::clamp<long long>(wide, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
            return;
        }
        out = found->get<T>();
    }
}

void ReadDate(const Json& object, std::string_view name, Values::DateTime& out);
void WriteDate(Json& object, std::string_view name, const Values::DateTime& value);

// The object member `name`, or null when absent; throws when present but not an object.
const Json* FindObject(const Json& object, std::string_view name);

// Int-keyed maps are objects whose member names are the keys in decimal.
int ParseKey(std::string_view text);

} // namespace Save
