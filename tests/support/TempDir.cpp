/*
 * Makes a uniquely named temporary folder and deletes it with the object.
 */
#include "support/TempDir.h"

#include <unistd.h>

#include <stdexcept>
#include <string>

namespace Testing {

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "veltrana-test-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place.
    if (!::mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    _path = pattern;
}

TempDir::~TempDir()
{
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

} // namespace Testing
