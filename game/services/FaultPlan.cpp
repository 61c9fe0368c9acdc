/*
 * Holds the faults to inject by operation name and hands them out call by call. Load fills a plan
 * from JSON, and Take looks up an operation and counts down its remaining uses.
 */
#include "game/services/FaultPlan.h"

#include "engine/core/FileSystem.h"

#include <nlohmann/json.hpp>

namespace Services {

std::optional<Fault> FaultPlan::Take(std::string_view operation)
{
    const auto found = _faults.find(operation);
    if (found == _faults.end()) {
        return std::nullopt;
    }
    // Copied because the entry may be erased before the return.
    const Fault fault = found->second;
    // With Times at 2, two calls get the fault and the second removes it. A negative count is
    // never reduced.
    if (fault.Times > 0 && --found->second.Times == 0) {
        _faults.erase(found);
    }
    return fault;
}

std::optional<std::string> FaultPlan::Load(const std::filesystem::path& file, FaultPlan& plan)
{
    if (!std::filesystem::exists(file)) {
        return std::nullopt;
    }
    const auto text = Engine::ReadFile(file);
    if (!text) {
        return "cannot be read";
    }
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        return "is not a JSON object";
    }
    // Entries gather in a separate plan, so a bad one leaves the caller's plan unchanged.
    FaultPlan read;
    for (const auto& [operation, entry] : json.items()) {
        if (!entry.is_object()) {
            return "entry '" + operation + "' is not an object";
        }
        Fault fault;
        if (entry.contains("status")) {
            const auto status = entry["status"].is_string() ? ServiceStatusFromText(entry["status"].get<std::string>())
                                                            : std::nullopt;
            if (!status) {
                return "entry '" + operation + "' has an unknown status";
            }
            fault.Status = status;
        }
        const auto delay = entry.value("delay", 0.0);
        const auto times = entry.value("times", 1);
        // Written as a negation so that NaN would be refused too.
        if (!(delay >= 0.0) || times == 0) {
            return "entry '" + operation + "' has a negative delay or zero times";
        }
        fault.DelaySeconds = delay;
        fault.Times = times;
        fault.Garbage = entry.value("garbage", false);
        read.Set(operation, fault);
    }
    plan = std::move(read);
    return std::nullopt;
}

} // namespace Services
