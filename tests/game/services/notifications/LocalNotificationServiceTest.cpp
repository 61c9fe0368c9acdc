/*
 * Starts LocalNotificationService several times over one file, with a clock the test moves by
 * hand, to check what survives between runs. Channels, entries and the next id are read back by
 * Initialise, which also marks reminders whose time has passed as delivered. A file it cannot use
 * counts as an empty one rather than as an error.
 */
#include "game/services/notifications/LocalNotificationService.h"

#include "engine/core/FileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using Services::LocalNotificationService;
using State = LocalNotificationService::State;
using namespace std::chrono_literals;

class LocalNotificationServiceTest : public testing::Test {
protected:
    // A fresh service over the same file, as the next start of the game sees it.
    LocalNotificationService Start()
    {
        // The clock reads the fixture's _now on every call, so moving _now also moves time for
        // services already started.
        LocalNotificationService service(_file, [this] { return _now; });
        EXPECT_TRUE(service.Initialise());
        return service;
    }
    // The due time counts from _now at this call, so later moves of the clock bring it closer.
    Services::Notification Reminder(std::chrono::hours after) { return { "Come back", "", "s", "l", _now + after }; }

    Testing::TempDir _folder;
    // Built from _folder, so it must be declared after it.
    std::filesystem::path _file = _folder.Path() / "notifications.json";
    // A fixed start keeps the results independent of the real date.
    std::chrono::system_clock::time_point _now = std::chrono::system_clock::time_point(1'800'000'000s);
};

TEST_F(LocalNotificationServiceTest, ChannelsAndIdsOutliveTheRun)
{
    auto first = Start();
    EXPECT_TRUE(first.Channels().empty());
    first.RegisterChannel({ "access", "Veltrana", "Veltrana", 3 });
    EXPECT_EQ(first.Send(Reminder(6h), "access"), 1);
    EXPECT_EQ(first.Send(Reminder(7h), "access"), 2);

    auto second = Start();
    ASSERT_EQ(second.Channels().size(), 1u);
    EXPECT_EQ(second.Channels()[0].Id, "access");
    // A counter kept only in memory would give 1 again, and the new reminder would share its id
    // with an old one.
    EXPECT_EQ(second.Send(Reminder(6h), "access"), 3);
}

TEST_F(LocalNotificationServiceTest, AtStartADueReminderIsDeliveredAndCancelAllStopsTheRest)
{
    auto first = Start();
    first.Send(Reminder(1h), "access");
    first.Send(Reminder(12h), "access");

    // Two hours pass the reminder due after one hour but not the one due after twelve.
    _now += 2h;
    auto second = Start();
    ASSERT_EQ(second.Entries().size(), 2u);
    EXPECT_EQ(second.Entries()[0].Status, State::Delivered);
    EXPECT_EQ(second.Entries()[1].Status, State::Scheduled);
    second.CancelAll();

    // 26 hours in all, well past the second reminder's time. Had the cancel not reached the file,
    // this start would mark it as delivered.
    _now += 24h;
    const auto third = Start();
    // CancelAll leaves an already delivered entry as it was.
    EXPECT_EQ(third.Entries()[0].Status, State::Delivered);
    EXPECT_EQ(third.Entries()[1].Status, State::Cancelled) << "a cancelled reminder never fires";
}

TEST_F(LocalNotificationServiceTest, ADamagedFileStartsAfresh)
{
    // The texts are no JSON at all, JSON without its entries and nextId, and an entry holding only
    // an id. The last one has a readable nextId of 2, yet the next id must be 1: nothing is kept
    // from a partly readable file.
    for (const char* text :
        { "not json", "{\"channels\":[]}", "{\"channels\":[],\"entries\":[{\"id\":1}],\"nextId\":2}" }) {
        // The write returns something only when it fails, so false means the damaged text is in
        // place.
        ASSERT_FALSE(Engine::WriteFileAtomically(_file, text));
        auto service = Start();
        EXPECT_TRUE(service.Channels().empty()) << text;
        EXPECT_TRUE(service.Entries().empty()) << text;
        EXPECT_EQ(service.Send(Reminder(1h), "access"), 1) << text;
    }
}

} // namespace
