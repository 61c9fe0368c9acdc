#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Services {

// Replaces a save file. The answer is the reason when the file could not be replaced
// (the old file is then as it was), nothing on success. A writer with a thread of its
// own answers later, on the main loop; a plain one answers inside Write.
class ISaveWriter {
public:
    using Failure = std::optional<std::string>;
    using Done = std::function<void(const Failure& failure)>;

    virtual ~ISaveWriter() = default;
    virtual void Write(const std::filesystem::path& path, std::string text, Done done) = 0;
    // Blocks until every write handed over has ended and its answer has run.
    virtual void Finish() { }
};

} // namespace Services
