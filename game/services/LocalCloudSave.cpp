/*
 * Writes the copy on the calling thread and runs `answer`, if there is one, before returning; an
 * error in making the folder is dropped, and the write's own result is what gets passed on.
 */
#include "game/services/LocalCloudSave.h"

#include "engine/core/FileSystem.h"

#include <string_view>

namespace Services {

void LocalCloudSave::SaveGame(const std::vector<std::uint8_t>& bytes, Answer answer)
{
    std::error_code error;
    std::filesystem::create_directories(_file.parent_path(), error);
    const Failure failure = Engine::WriteFileAtomically(
        _file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (answer) {
        answer(failure);
    }
}

} // namespace Services
