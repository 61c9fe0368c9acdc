// Restarts itself the way the game does, once: the first run re-executes with its
// arguments; the run after it prints them, one a line, and says which run it is.
#include "game/services/ReExecRestarter.h"

#include <spdlog/spdlog.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    spdlog::set_level(spdlog::level::off);
    if (std::getenv("VELTRANA_PROBE_RESTARTED") == nullptr) {
        ::setenv("VELTRANA_PROBE_RESTARTED", "1", 1);
        Services::ReExecRestarter::ReExec(std::vector<std::string>(argv, argv + argc));
        std::cout << "not restarted\n";
        return 3;
    }
    std::cout << "restarted\n";
    for (int i = 0; i < argc; ++i) {
        std::cout << argv[i] << '\n';
    }
    return 0;
}
