#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Services {

// Replaces the save file; the reason when it could not, leaving the old file as it was.
class ISaveWriter {
public:
    virtual ~ISaveWriter() = default;
    virtual std::optional<std::string> Write(const std::filesystem::path& path, std::string_view text) = 0;
};

} // namespace Services
