/*
 * Declares the analytics sink that writes events to a local file.
 */
#pragma once

#include "game/services/IAnalytics.h"
#include "game/services/IClock.h"

#include <filesystem>

namespace Services {

// One JSON object per line: {"name", "parameters", "time"}.
class AnalyticsFile final : public IAnalytics {
public:
    AnalyticsFile(std::filesystem::path file, const IClock& clock)
        : _file(std::move(file))
        , _clock(clock)
    {
    }
    void SendEvent(std::string_view name, const std::map<std::string, long long>& parameters) override;

private:
    std::filesystem::path _file;
    // Held by reference and not owned, so the clock must outlive this object.
    const IClock& _clock;
};

} // namespace Services
