/*
 * Ends the main loop on request and later replaces the process with a fresh run of the same
 * binary.
 */
#include "game/services/ReExecRestarter.h"

#include "engine/core/World.h"

#include <spdlog/spdlog.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Services {

void ReExecRestarter::Restart()
{
    _requested = true;
    _world.Quit();
}

void ReExecRestarter::ReExec(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    spdlog::info("restarting");
    // A successful execv never returns, so log lines still buffered would be lost without this
    // flush.
    spdlog::default_logger()->flush();
    ::execv("/proc/self/exe", argv.data());
    spdlog::error("restart failed: {}", std::strerror(errno));
}

} // namespace Services
