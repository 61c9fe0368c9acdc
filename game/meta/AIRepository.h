#pragma once

#include "game/meta/AIMeta.h"

namespace Meta {

class AIRepository {
public:
    static const AIMeta& Get(int id);
    static int GetCount();
    // A uniform bot id between BotMin and BotMax of AI level `ai`, both included.
    static int GetRandomAtAILevel(int ai);
    // `ai` brought to the nearest AI level the table has (unchanged with no rows).
    static int Clamp(int ai);
};

} // namespace Meta
