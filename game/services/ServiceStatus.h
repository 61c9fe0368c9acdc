#pragma once

#include <optional>
#include <string_view>

namespace Services {

// How a call to an outside service ended; each service answers with the subset its
// callers act on.
enum class ServiceStatus {
    Success,
    Cancelled,
    InternalError,
    Timeout,
    AuthenticationError,
    BadInput,
};

std::string_view ToText(ServiceStatus status);
std::optional<ServiceStatus> ServiceStatusFromText(std::string_view text);

} // namespace Services
