/*
 * Sends two events through the analytics file under a hand-moved clock, then parses the file line
 * by line to check names, parameters and time.
 */
#include "game/services/AnalyticsFile.h"

#include "engine/core/FileSystem.h"
#include "support/FakeServices.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

TEST(AnalyticsFile, WritesOneJsonLinePerEvent)
{
    Testing::TempDir folder;
    Testing::HandClock clock;
    Services::AnalyticsFile analytics(folder.Path() / "analytics.jsonl", clock);
    analytics.SendEvent("battleClear_1", {});
    // Ninety seconds turn a start at 10:00:00 into the 10:01:30 expected for the second event.
    clock.Advance(90);
    analytics.SendEvent("purchase_info", { { "product_id", 9 }, { "login_days", 3 } });

    // A file that cannot be read counts as empty and fails the size check below.
    std::istringstream lines(Engine::ReadFile(folder.Path() / "analytics.jsonl").value_or(""));
    std::vector<nlohmann::json> events;
    for (std::string line; std::getline(lines, line);) {
        events.push_back(nlohmann::json::parse(line));
    }
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["name"], "battleClear_1");
    EXPECT_TRUE(events[0]["parameters"].empty());
    EXPECT_EQ(events[1]["name"], "purchase_info");
    EXPECT_EQ(events[1]["parameters"]["product_id"], 9);
    EXPECT_EQ(events[1]["parameters"]["login_days"], 3);
    EXPECT_EQ(events[1]["time"], "2026-03-14T10:01:30+09:00");
}

} // namespace
