#pragma once

#include "game/services/ICloudSave.h"

#include <filesystem>

namespace Services {

// Keeps the cloud copy as a file in a local saved-games folder, and answers at once.
class LocalCloudSave final : public ICloudSave {
public:
    explicit LocalCloudSave(std::filesystem::path file)
        : _file(std::move(file))
    {
    }
    void SaveGame(const std::vector<std::uint8_t>& bytes, Answer answer) override;

private:
    std::filesystem::path _file;
};

} // namespace Services
