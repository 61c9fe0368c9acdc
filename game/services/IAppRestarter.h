#pragma once

namespace Services {

// Starts the app again from the beginning.
class IAppRestarter {
public:
    virtual ~IAppRestarter() = default;
    virtual void Restart() = 0;
};

} // namespace Services
