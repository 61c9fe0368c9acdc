#include "game/services/AtomicFileWriter.h"

#include "engine/core/FileSystem.h"

namespace Services {

std::optional<std::string> AtomicFileWriter::Write(const std::filesystem::path& path, std::string_view text)
{
    return Engine::WriteFileAtomically(path, text);
}

} // namespace Services
