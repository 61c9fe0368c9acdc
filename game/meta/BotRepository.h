#pragma once

#include "game/meta/BotMeta.h"

#include <map>
#include <vector>

namespace Meta {

class DesignData;

class BotRepository {
public:
    static BotMeta& Get(int id);
    // A bot of AI level `ai` with a freshly rolled Score; the row is the table's own,
    // so the score stays in it until the next pick.
    static BotMeta& GetRandomAtAILevel(int ai);
    // The bots shown at battle level `tier`, in sheet order.
    static std::vector<int> GetAtTier(int tier);

    struct TierToIds {
        explicit TierToIds(DesignData& data);
        std::map<int, std::vector<int>> IdsByTier;
    };
};

} // namespace Meta
