/*
 * Translates record types to their save-file names and back, using one table indexed by the type's
 * number.
 */
#include "game/save/RecordType.h"

#include <array>

namespace Save {

namespace {

// The order must follow the enum: EquipSpell is 2, so its name stands third.
constexpr std::array<std::string_view, RecordTypeCount> names { "BestTier", "Draw", "EquipSpell", "Lose", "OftenHero",
    "PlayTime", "WinRate", "Win", "BestScore", "LoginDay", "Purchase" };

} // namespace

std::string_view RecordTypeName(RecordType type)
{
    // A value outside the enum makes `at` throw.
    return names.at(static_cast<std::size_t>(type));
}

std::optional<RecordType> RecordTypeFromName(std::string_view name)
{
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<RecordType>(i);
        }
    }
    return std::nullopt;
}

} // namespace Save
