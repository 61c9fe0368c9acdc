#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Services {

// Analytics events with named integer parameters.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void SendEvent(std::string_view name, const std::map<std::string, long long>& parameters = {}) = 0;
};

} // namespace Services
