/*
 * Checks names against a narrow alphabet; without dots or slashes, none can lead out of its
 * folder.
 */
#include "game/services/Profile.h"

#include <algorithm>

namespace Services {

bool IsSafeName(std::string_view name)
{
    return !name.empty() && name.size() <= 32 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

} // namespace Services
