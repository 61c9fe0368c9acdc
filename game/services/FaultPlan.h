#pragma once

#include "game/services/ServiceStatus.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Services {

// One injected misbehaviour of a service operation.
struct Fault {
    // The status to answer with instead of the real one; none keeps the real one.
    std::optional<ServiceStatus> Status;
    // Game seconds added before the answer.
    double DelaySeconds = 0.0;
    // Answers that carry damaged data (bytes, codes, dates) instead of the real ones.
    bool Garbage = false;
    // How many calls it applies to; negative applies to every call.
    int Times = 1;
};

// The faults a run injects, by operation name ("signIn", "openSavedGame", "time", ...).
// Tests set them in code; a manual run reads them from "faults.json" in the user folder:
// {"readSavedGame": {"status": "timeout", "delay": 1.5, "times": 2, "garbage": false}}.
class FaultPlan {
public:
    void Set(std::string operation, Fault fault) { _faults[std::move(operation)] = fault; }
    void Clear() { _faults.clear(); }
    // The fault for this call of `operation`, used up by the call.
    std::optional<Fault> Take(std::string_view operation);
    bool Empty() const { return _faults.empty(); }

    // Nothing when the file is absent; the reason when it is there but unusable.
    static std::optional<std::string> Load(const std::filesystem::path& file, FaultPlan& plan);

private:
    std::map<std::string, Fault, std::less<>> _faults;
};

} // namespace Services
