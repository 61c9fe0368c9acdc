#pragma once

#include <functional>

namespace Services {

enum class UpdateAvailability { Unknown, NotAvailable, Available, InProgress };

struct UpdateInfo {
    bool Succeeded = false;
    UpdateAvailability Availability = UpdateAvailability::Unknown;
    int AvailableVersionCode = 0;
};

enum class UpdateOutcome { Cancelled, Failed, Installed };

// The store's in-app update service.
class IUpdateService {
public:
    virtual ~IUpdateService() = default;
    virtual void GetUpdateInfo(std::function<void(UpdateInfo)> answer) = 0;
    // The immediate (blocking) update of what `info` offers.
    virtual void StartImmediateUpdate(const UpdateInfo& info, std::function<void(UpdateOutcome)> answer) = 0;
};

} // namespace Services
