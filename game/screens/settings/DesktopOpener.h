#pragma once

#include <functional>
#include <string>

namespace Screens {

// Hands a web address to the desktop's opener (xdg-open). Only addresses the build
// fixes go through here, and only https ones; the address is one argument of the
// opener, never part of a shell command.
class DesktopOpener {
public:
    using Launcher = std::function<bool(const std::string& url)>;

    // Starts xdg-open detached; false when it could not be started.
    static bool LaunchXdgOpen(const std::string& url);
    static bool IsOpenable(const std::string& url);

    explicit DesktopOpener(Launcher launcher = LaunchXdgOpen)
        : _launcher(std::move(launcher))
    {
    }

    // False (nothing started) for an address that is not https or carries control
    // characters.
    bool Open(const std::string& url) const;

private:
    Launcher _launcher;
};

} // namespace Screens
