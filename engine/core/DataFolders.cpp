#include "engine/core/DataFolders.h"

#include <cstdlib>

namespace Engine {

namespace {

const char* Env(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

} // namespace

std::filesystem::path DefaultUserDataDir()
{
    if (const char* dir = Env("VELTRANA_USER_DIR")) {
        return dir;
    }
    if (const char* xdg = Env("XDG_DATA_HOME")) {
        return std::filesystem::path(xdg) / "veltrana";
    }
    if (const char* home = Env("HOME")) {
        return std::filesystem::path(home) / ".local" / "share" / "veltrana";
    }
    return std::filesystem::current_path() / "veltrana-data";
}

std::vector<std::filesystem::path> DefaultDataRoots()
{
    if (const char* dir = Env("VELTRANA_DATA_DIR")) {
        return {dir};
    }
    return {VELTRANA_DEFAULT_GENERATED_DATA_DIR, VELTRANA_DEFAULT_DATA_DIR};
}

} // namespace Engine
