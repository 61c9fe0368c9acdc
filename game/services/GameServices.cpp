/*
 * Gives each service that is still empty a local implementation and leaves the ones already set as
 * they are, so a caller puts in its own services before calling FillLocal.
 */
#include "game/services/GameServices.h"

#include "game/services/AnalyticsFile.h"
#include "game/services/AtomicFileWriter.h"
#include "game/services/DeviceClock.h"
#include "game/services/LocalCloudSave.h"
#include "game/services/NoRanking.h"
#include "game/services/SaveWriterThread.h"

namespace Services {

void GameServices::FillLocal(const std::filesystem::path& userDataDir, std::shared_ptr<ResultQueue> answers)
{
    if (!Clock) {
        Clock = std::make_unique<DeviceClock>();
    }
    if (!Ranking) {
        Ranking = std::make_unique<NoRanking>();
    }
    if (!Cloud) {
        Cloud = std::make_unique<LocalCloudSave>(userDataDir / "savedgames" / "veltrana");
    }
    if (!Analytics) {
        // Clock is dereferenced here, so the step that fills it has to come first.
        Analytics = std::make_unique<AnalyticsFile>(userDataDir / "analytics.jsonl", *Clock);
    }
    if (!Writer) {
        // The queue is moved from only when the writer is made here; with a Writer already set, it
        // goes unused.
        Writer = std::make_unique<SaveWriterThread>(std::make_unique<AtomicFileWriter>(), std::move(answers));
    }
}

} // namespace Services
