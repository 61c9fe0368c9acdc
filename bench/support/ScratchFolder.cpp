/*
 * Creates and removes a temporary folder whose process id keeps benchmarks running at once apart.
 */
#include "ScratchFolder.h"

#include <unistd.h>

ScratchFolder::ScratchFolder(const std::string& name)
    : _path(std::filesystem::temp_directory_path() / ("veltrana-bench-" + name + "-" + std::to_string(getpid())))
{
    std::filesystem::create_directories(_path);
}

ScratchFolder::~ScratchFolder()
{
    std::filesystem::remove_all(_path);
}
