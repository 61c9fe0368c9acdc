#pragma once

#include "game/services/IAnalytics.h"
#include "game/services/IClock.h"
#include "game/services/ICloudSave.h"
#include "game/services/IRankingAPI.h"
#include "game/services/ISaveWriter.h"

#include <filesystem>
#include <memory>

namespace Services {

class ResultQueue;

// The outside services of one game. A member left empty gets the local one: the device
// clock, no leaderboard, the cloud copy as "savedgames/veltrana" and analytics as
// "analytics.jsonl" in the user folder, and the atomic file writer on a thread of its
// own that answers through `answers`, the main loop's queue.
struct GameServices {
    std::unique_ptr<IClock> Clock;
    std::unique_ptr<IRankingAPI> Ranking;
    std::unique_ptr<ICloudSave> Cloud;
    std::unique_ptr<IAnalytics> Analytics;
    std::unique_ptr<ISaveWriter> Writer;

    void FillLocal(const std::filesystem::path& userDataDir, std::shared_ptr<ResultQueue> answers);
};

} // namespace Services
