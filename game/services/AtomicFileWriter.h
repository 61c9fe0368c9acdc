#pragma once

#include "game/services/ISaveWriter.h"

namespace Services {

// Temporary file, flush, rename: a crash mid-write keeps the previous save.
class AtomicFileWriter final : public ISaveWriter {
public:
    std::optional<std::string> Write(const std::filesystem::path& path, std::string_view text) override;
};

} // namespace Services
