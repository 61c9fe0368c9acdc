#pragma once

#include <filesystem>
#include <string>

// A user folder of its own for one benchmark process ("veltrana-bench-<name>-<pid>"
// under the temporary folder), removed with everything in it when it goes.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};
