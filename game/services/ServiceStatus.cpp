/*
 * Both conversions search one table, so a status and its text cannot drift apart between the two
 * directions.
 */
#include "game/services/ServiceStatus.h"

#include <array>
#include <utility>

namespace Services {

namespace {

// A new status needs a row here and a larger count, or ToText answers "unknown" for it.
constexpr std::array<std::pair<ServiceStatus, std::string_view>, 6> Names { {
    { ServiceStatus::Success, "success" },
    { ServiceStatus::Cancelled, "cancelled" },
    { ServiceStatus::InternalError, "internal-error" },
    { ServiceStatus::Timeout, "timeout" },
    { ServiceStatus::AuthenticationError, "authentication-error" },
    { ServiceStatus::BadInput, "bad-input" },
} };

} // namespace

std::string_view ToText(ServiceStatus status)
{
    for (const auto& [value, name] : Names) {
        if (value == status) {
            return name;
        }
    }
    return "unknown";
}

std::optional<ServiceStatus> ServiceStatusFromText(std::string_view text)
{
    for (const auto& [value, name] : Names) {
        if (name == text) {
            return value;
        }
    }
    // The match is exact, case included: "Timeout" finds nothing.
    return std::nullopt;
}

} // namespace Services
