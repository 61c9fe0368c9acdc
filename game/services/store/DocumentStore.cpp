/*
 * Checks the arguments of store calls, throwing before a bad name, id or field set can reach a
 * database.
 */
#include "game/services/store/DocumentStore.h"

#include <fmt/format.h>

namespace Services {

namespace {

constexpr std::size_t MaxNameLength = 64;

bool IsLetter(char c)
{
    // Plain ASCII ranges do not depend on the locale, and the bytes of accented letters fail them.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

bool IsValidName(std::string_view name)
{
    // The empty check comes first because front() needs at least one character.
    if (name.empty() || name.size() > MaxNameLength || !IsLetter(name.front())) {
        return false;
    }
    for (char c : name) {
        if (!IsLetter(c) && !IsDigit(c)) {
            return false;
        }
    }
    return true;
}

void CheckName(std::string_view what, std::string_view name)
{
    if (!IsValidName(name)) {
        throw std::invalid_argument(fmt::format("{} name is not a plain identifier", what));
    }
}

void CheckId(std::string_view id)
{
    if (id.empty() || id.size() > IDocumentStore::MaxIdLength) {
        throw std::invalid_argument(fmt::format("document id must be 1 to {} bytes long", IDocumentStore::MaxIdLength));
    }
}

void CheckFields(const nlohmann::json& fields)
{
    if (!fields.is_object()) {
        throw std::invalid_argument("document fields must be a JSON object");
    }
    // Only top-level names are checked, not those inside nested values; an empty object passes.
    for (const auto& [name, value] : fields.items()) {
        CheckName("field", name);
    }
}

} // namespace Services
