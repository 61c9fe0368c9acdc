/*
 * Redeems an access code for a profile id, looks that profile up and passes the result to
 * ServiceAnswers for delivery. A malformed code throws before the call begins, and `answer` is
 * then not run.
 */
#include "game/services/LocalAuthService.h"

#include <algorithm>
#include <stdexcept>

namespace Services {

void LocalAuthService::SignInWithCode(const std::string& code, std::function<void(AuthResult)> answer)
{
    // Exactly 32 lowercase hex digits; a single uppercase one is enough to throw.
    const bool wellFormed = code.size() == 32 && std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    });
    if (!wellFormed) {
        throw std::invalid_argument("no credential can be made from this access code");
    }
    const auto call = _answers.Begin("auth");
    AuthResult result;
    result.Status = call.Status;
    // A refused call keeps the status it came with, and its code is not redeemed.
    if (!call.Refused) {
        const auto profileId = _codes.Redeem(code);
        const auto profile = profileId ? _profiles.Find(*profileId) : std::nullopt;
        if (profile) {
            result = { ServiceStatus::Success, profile->UserId, profile->DisplayName };
            _signedIn = true;
        } else {
            // A code that cannot be redeemed and an id without a profile end alike, and _signedIn
            // stays as it was.
            result.Status = ServiceStatus::InternalError;
        }
    }
    _answers.Later(call, [answer = std::move(answer), result] { answer(result); });
}

} // namespace Services
