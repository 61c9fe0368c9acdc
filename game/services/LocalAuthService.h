#pragma once

#include "game/services/AccessCodes.h"
#include "game/services/IAuthService.h"
#include "game/services/LocalProfiles.h"
#include "game/services/ServiceAnswers.h"

namespace Services {

// The authentication service on this machine: accepts only an access code it can
// verify against the store's hashes, and takes the user from the profile the code
// names. Injected faults: "auth" (cancelled, or internal error for a faulted sign-in).
class LocalAuthService final : public IAuthService {
public:
    LocalAuthService(LocalProfiles& profiles, AccessCodes& codes, ServiceAnswers answers)
        : _profiles(profiles)
        , _codes(codes)
        , _answers(std::move(answers))
    {
    }

    void SignInWithCode(const std::string& code, std::function<void(AuthResult)> answer) override;
    void SignOut() override { _signedIn = false; }
    bool IsSignedIn() const { return _signedIn; }

private:
    LocalProfiles& _profiles;
    AccessCodes& _codes;
    ServiceAnswers _answers;
    bool _signedIn = false;
};

} // namespace Services
