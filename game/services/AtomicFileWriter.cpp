/*
 * Performs the write at once, then passes its outcome to the callback if there is one.
 */
#include "game/services/AtomicFileWriter.h"

#include "engine/core/FileSystem.h"

namespace Services {

void AtomicFileWriter::Write(const std::filesystem::path& path, std::string text, Done done)
{
    const Failure failure = Engine::WriteFileAtomically(path, text);
    if (done) {
        done(failure);
    }
}

} // namespace Services
