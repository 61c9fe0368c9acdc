#pragma once

#include "game/services/ServiceStatus.h"

#include <functional>
#include <string>

namespace Services {

// The authentication service's sign-in result: Success, Cancelled, or InternalError
// for a faulted task.
struct AuthResult {
    ServiceStatus Status = ServiceStatus::InternalError;
    std::string UserId;
    std::string DisplayName;
};

// The authentication service: signs in with a credential made from the store's
// access code.
class IAuthService {
public:
    virtual ~IAuthService() = default;
    // Throws std::invalid_argument when no credential can be made from `code`.
    virtual void SignInWithCode(const std::string& code, std::function<void(AuthResult)> answer) = 0;
    virtual void SignOut() = 0;
};

} // namespace Services
