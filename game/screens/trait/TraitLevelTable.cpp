/*
 * Builds the level table as a single rich-text string, with one line for each level from 1 to
 * MaxLevel.
 */
#include "game/screens/trait/TraitLevelTable.h"

#include "game/meta/StringRepository.h"
#include "game/meta/TraitMeta.h"

#include <fmt/format.h>

namespace Screens {

namespace {

constexpr int LevelPrefixTextId = 23;
constexpr const char* CurrentColor = "#f3cf72";

} // namespace

std::string TraitLevelTable(const Meta::TraitMeta& trait, int currentLevel)
{
    std::string table;
    for (int level = 1; level <= trait.MaxLevel; ++level) {
        std::string line = fmt::format("{} {}   {}", Meta::StringRepository::Get(LevelPrefixTextId), level,
            Meta::StringRepository::FormatArgument(trait.GetCounts(level)));
        // At level 2 of 3 only the second line gets colour tags; level 0 matches no line.
        if (level == currentLevel) {
            line = fmt::format("<color={}>{}</color>", CurrentColor, line);
        }
        // The break goes before every line but the first, so none trails.
        if (!table.empty()) {
            table += '\n';
        }
        table += line;
    }
    return table;
}

} // namespace Screens
