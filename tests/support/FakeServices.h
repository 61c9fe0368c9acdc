#pragma once

#include "game/services/IAnalytics.h"
#include "game/services/IClock.h"
#include "game/services/IRankingAPI.h"
#include "game/services/ISaveWriter.h"

#include <map>
#include <string>
#include <vector>

namespace Testing {

// A clock the test moves by hand; it starts at 10:00 on 14 March 2026, Korean time.
class HandClock final : public Services::IClock {
public:
    HandClock();
    explicit HandClock(Values::DateTime now)
        : Now(now)
    {
    }
    Values::DateTime GetNow() const override { return Now; }
    void Set(Values::DateTime now) { Now = now; }
    void Advance(Values::TimeSpan span) { Now = Now + span; }
    void Advance(double seconds);

    Values::DateTime Now;
};

// Writes save files through on the calling thread, counting the writes of the save
// file itself (not its backups), and fails them when told to.
class CountingWriter final : public Services::ISaveWriter {
public:
    void Write(const std::filesystem::path& path, std::string text, Done done) override;
    int Writes = 0;
    bool Fail = false;
};

// Keeps every event sent, in order.
class RecordingAnalytics final : public Services::IAnalytics {
public:
    struct Event {
        std::string Name;
        std::map<std::string, long long> Parameters;
    };
    void SendEvent(std::string_view name, const std::map<std::string, long long>& parameters) override
    {
        Events.push_back({ std::string(name), parameters });
    }
    std::vector<std::string> Names() const;

    std::vector<Event> Events;
};

class CountingRanking final : public Services::IRankingAPI {
public:
    void SetRank() override { ++Posts; }
    int Posts = 0;
};

} // namespace Testing
