#include "support/FakeServices.h"

#include "engine/core/FileSystem.h"

#include <chrono>

namespace Testing {

HandClock::HandClock()
    : Now(*Values::DateTime::FromIso("2026-03-14T10:00:00+09:00"))
{
}

void HandClock::Advance(double seconds)
{
    Advance(std::chrono::duration_cast<Values::TimeSpan>(std::chrono::duration<double>(seconds)));
}

void CountingWriter::Write(const std::filesystem::path& path, std::string text, Done done)
{
    if (path.filename() == "save") {
        // Counted before the outcome is known, so a failed attempt counts too.
        ++Writes;
    }
    const Failure failure = Fail ? Failure("disk full") : Engine::WriteFileAtomically(path, text);
    // The callback is optional, and it runs before Write() returns.
    if (done) {
        done(failure);
    }
}

std::vector<std::string> RecordingAnalytics::Names() const
{
    std::vector<std::string> names;
    for (const Event& event : Events) {
        names.push_back(event.Name);
    }
    return names;
}

} // namespace Testing
