/*
 * Picks opponent personas and rolls their scores. The Bot rows are handed out as mutable
 * references, so a rolled Score is written into the shared table row and seen by everyone who
 * holds that bot.
 */
#include "game/meta/BotRepository.h"

#include "engine/core/Random.h"
#include "game/meta/AIRepository.h"
#include "game/meta/DesignData.h"

namespace Meta {

BotRepository::TierToIds::TierToIds(DesignData& data)
{
    // Rows are appended in table order, which gives each tier's ids the order GetAtTier returns.
    for (const BotMeta& row : data.Table<BotMeta>()) {
        IdsByTier[row.Tier].push_back(row.Id);
    }
}

BotMeta& BotRepository::Get(int id)
{
    return DesignData::Current().MutableTable<BotMeta>().At(id);
}

BotMeta& BotRepository::GetRandomAtAILevel(int ai)
{
    BotMeta& bot = Get(AIRepository::GetRandomAtAILevel(ai));
    bot.SetScore();
    return bot;
}

std::vector<int> BotRepository::GetAtTier(int tier)
{
    const auto& tiers = DesignData::Current().Cached<TierToIds>().IdsByTier;
    const auto found = tiers.find(tier);
    // The caller gets its own copy, empty for a tier without bots, so changing it leaves the
    // cached index as it was.
    return found == tiers.end() ? std::vector<int> {} : found->second;
}

void BotMeta::SetScore(Engine::Random& random)
{
    Score = random.Range(MinScore, MaxScore);
}

void BotMeta::SetScore()
{
    SetScore(DesignData::Current().GetRandom());
}

} // namespace Meta
