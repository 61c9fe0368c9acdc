/*
 * Looks up AI rows in the current design data, draws a bot id for a level and limits levels to the
 * table's range.
 */
#include "game/meta/AIRepository.h"

#include "engine/core/Random.h"
#include "game/meta/DesignData.h"

#include <algorithm>

namespace Meta {

const AIMeta& AIRepository::Get(int id)
{
    return CurrentTable<AIMeta>().At(id);
}

int AIRepository::GetCount()
{
    return static_cast<int>(CurrentTable<AIMeta>().Count());
}

int AIRepository::GetRandomAtAILevel(int ai)
{
    const AIMeta& row = Get(ai);
    return DesignData::Current().GetRandom().Range(row.BotMin, row.BotMax);
}

int AIRepository::Clamp(int ai)
{
    const auto ids = CurrentTable<AIMeta>().Ids();
    if (ids.empty()) {
        return ai;
    }
    // Only the lowest and highest ids count: with levels 1 to 20, 25 becomes 20 and 0 becomes 1. A
    // gap between them is not noticed.
    const auto [lowest, highest] = std::minmax_element(ids.begin(), ids.end());
    return std::clamp(ai, *lowest, *highest);
}

} // namespace Meta
