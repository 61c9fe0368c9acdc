#pragma once

#include "game/services/ISaveWriter.h"

namespace Services {

// Temporary file, flush, rename: a crash mid-write keeps the previous save. Writes on
// the calling thread and answers before it returns.
class AtomicFileWriter final : public ISaveWriter {
public:
    void Write(const std::filesystem::path& path, std::string text, Done done) override;
};

} // namespace Services
