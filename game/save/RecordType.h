#pragma once

#include <optional>
#include <string_view>

namespace Save {

// Lifetime record kinds; the number is the `_record` tag of the save file and the
// name is the key of the records map there.
enum class RecordType {
    BestTier = 0,
    Draw = 1,
    EquipSpell = 2,
    Lose = 3,
    OftenHero = 4,
    PlayTime = 5,
    WinRate = 6,
    Win = 7,
    BestScore = 8,
    LoginDay = 9,
    Purchase = 10,
};

inline constexpr int RecordTypeCount = 11;

std::string_view RecordTypeName(RecordType type);
std::optional<RecordType> RecordTypeFromName(std::string_view name);

} // namespace Save
