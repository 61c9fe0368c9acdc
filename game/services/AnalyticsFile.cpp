/*
 * Appends each analytics event to a file as one line of JSON, stamped with the injected clock's
 * time.
 */
#include "game/services/AnalyticsFile.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <fstream>

namespace Services {

void AnalyticsFile::SendEvent(std::string_view name, const std::map<std::string, long long>& parameters)
{
    // The ordered type keeps the keys in the order they are assigned here.
    nlohmann::ordered_json line;
    line["name"] = name;
    line["parameters"] = parameters;
    line["time"] = _clock.GetNow().ToIso();
    std::ofstream out(_file, std::ios::app | std::ios::binary);
    out << line.dump() << '\n';
    if (!out) {
        spdlog::warn("analytics event {} not written to {}", name, _file.string());
    }
}

} // namespace Services
