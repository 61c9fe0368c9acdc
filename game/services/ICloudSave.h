#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Services {

// The cloud saved game of a signed-in player.
class ICloudSave {
public:
    // The reason the cloud did not take the save; nothing when it did.
    using Failure = std::optional<std::string>;
    using Answer = std::function<void(const Failure&)>;

    virtual ~ICloudSave() = default;
    // Hands `bytes` to the cloud; `answer` runs exactly once, when the cloud has taken
    // them or has failed to.
    virtual void SaveGame(const std::vector<std::uint8_t>& bytes, Answer answer) = 0;
};

} // namespace Services
