/*
 * Picks folders from the environment, with a fallback when a variable is unset or empty. Both
 * overrides get their variable name from AppEnv and are tried before anything else. No folder is
 * created or checked for existence here.
 */
#include "engine/core/DataFolders.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace Engine {

namespace {

// $<APPNAME>_<suffix>, when set and not empty.
const char* AppEnv(std::string_view appName, std::string_view suffix)
{
    std::string name;
    for (const char c : appName) {
        // toupper is undefined for negative values other than EOF, and a plain char may be
        // negative, hence the cast.
        name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    name += '_';
    name += suffix;
    const char* value = std::getenv(name.c_str());
    return value && *value ? value : nullptr;
}

const char* Env(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

} // namespace

std::filesystem::path DefaultUserDataDir(std::string_view appName)
{
    if (const char* dir = AppEnv(appName, "USER_DIR")) {
        return dir;
    }
    if (const char* xdg = Env("XDG_DATA_HOME")) {
        return std::filesystem::path(xdg) / appName;
    }
    if (const char* home = Env("HOME")) {
        return std::filesystem::path(home) / ".local" / "share" / appName;
    }
    // With no home folder, "game" started in /tmp gets /tmp/game-data.
    return std::filesystem::current_path() / (std::string(appName) + "-data");
}

std::filesystem::path ExecutableFolder()
{
    std::error_code error;
    // The error_code overload reports a failed link read instead of throwing.
    const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : binary.parent_path();
}

std::vector<std::filesystem::path> DefaultDataRoots(
    std::string_view appName, std::vector<std::filesystem::path> builtIn)
{
    if (const char* dir = AppEnv(appName, "DATA_DIR")) {
        return { dir };
    }
    return builtIn;
}

} // namespace Engine
