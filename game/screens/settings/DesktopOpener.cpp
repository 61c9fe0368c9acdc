/*
 * Checks a web address and hands it to a launcher, by default one that runs xdg-open. The check
 * belongs to Open, so callers go through it and not straight to LaunchXdgOpen. That launcher
 * blocks until its child has ended.
 */
#include "game/screens/settings/DesktopOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

extern char** environ;

namespace Screens {

bool DesktopOpener::IsOpenable(const std::string& url)
{
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size() || url.compare(0, scheme.size(), scheme) != 0) {
        return false;
    }
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and fail the test
        // below.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x21 || byte == 0x7f;
    });
}

bool DesktopOpener::Open(const std::string& url) const
{
    return IsOpenable(url) && _launcher && _launcher(url);
}

bool DesktopOpener::LaunchXdgOpen(const std::string& url)
{
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = { program.data(), argument.data(), nullptr };
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        return false;
    }
    // xdg-open hands the address to the browser and ends at once; reaping it here keeps
    // no zombie behind.
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace Screens
