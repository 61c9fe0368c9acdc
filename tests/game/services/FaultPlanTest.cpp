/*
 * Checks how planned faults are used up and how a plan is loaded from JSON. Each Take asks for the
 * fault of one operation and counts as one of its calls; an operation without a fault gives
 * nothing. Loading either replaces the plan or leaves it untouched.
 */
#include "game/services/FaultPlan.h"

#include "engine/core/FileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(FaultPlan, AFaultAppliesToItsNumberOfCallsThenTheOperationIsClean)
{
    Services::FaultPlan plan;
    // The last value is the number of calls, so the third Take below finds nothing.
    plan.Set("readSavedGame", { Services::ServiceStatus::Timeout, 1.5, false, 2 });
    // A count of -1 does not run out, as the five calls below show.
    plan.Set("time", { std::nullopt, 0.0, true, -1 });
    EXPECT_EQ(plan.Take("readSavedGame")->Status, Services::ServiceStatus::Timeout);
    EXPECT_EQ(plan.Take("readSavedGame")->DelaySeconds, 1.5);
    EXPECT_FALSE(plan.Take("readSavedGame"));
    for (int call = 0; call < 5; ++call) {
        EXPECT_TRUE(plan.Take("time")->Garbage);
    }
    EXPECT_FALSE(plan.Take("signIn"));
}

TEST(FaultPlan, FileIsReadOrRefusedAsAWhole)
{
    struct Case {
        const char* Text;
        bool Accepted;
    };
    const Case cases[] = {
        { R"({"openSavedGame": {"status": "internal-error", "delay": 2, "times": 3}, "auth": {"status": "cancelled"}})",
            true },
        { R"({"signIn": {"status": "sleepy"}})", false },
        { R"({"signIn": {"delay": -1}})", false },
        { R"({"signIn": {"times": 0}})", false },
        { R"(["signIn"])", false },
        { R"({"signIn": )", false },
    };
    for (const Case& test : cases) {
        Testing::TempDir folder;
        const auto file = folder.Path() / "faults.json";
        ASSERT_FALSE(Engine::WriteFileAtomically(file, test.Text));
        Services::FaultPlan plan;
        // Tells the outcomes apart: an accepted file removes this entry, a refused one keeps it.
        plan.Set("kept", {});
        const auto problem = Services::FaultPlan::Load(file, plan);
        EXPECT_EQ(!problem, test.Accepted) << test.Text;
        if (test.Accepted) {
            EXPECT_FALSE(plan.Take("kept"));
            const auto open = plan.Take("openSavedGame");
            ASSERT_TRUE(open);
            EXPECT_EQ(open->Status, Services::ServiceStatus::InternalError);
            EXPECT_EQ(open->Times, 3);
            EXPECT_EQ(plan.Take("auth")->Status, Services::ServiceStatus::Cancelled);
        } else {
            EXPECT_TRUE(plan.Take("kept")) << "a refused file leaves the plan as it was";
        }
    }
    Services::FaultPlan plan;
    // No file at all is not reported as a problem.
    EXPECT_FALSE(Services::FaultPlan::Load("/nonexistent/faults.json", plan));
}

} // namespace
