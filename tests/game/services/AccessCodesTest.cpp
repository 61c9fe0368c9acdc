/*
 * Follows an access code from issue to sign-in. The first test moves a clock by hand to check
 * single use and expiry; the second feeds codes to the sign-in service and holds its answers in a
 * list until it runs them. Profiles and codes share one temporary folder, and the user id in an
 * answer has to match the profile the code was issued for.
 */
#include "game/services/AccessCodes.h"

#include "engine/core/FileSystem.h"
#include "game/services/LocalAuthService.h"
#include "game/services/LocalProfiles.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(AccessCodes, ACodeIsStoredOnlyAsItsHashAndWorksOnceBeforeItExpires)
{
    Testing::TempDir folder;
    Services::AccessCodes codes(folder.Path());
    auto now = std::chrono::system_clock::now();
    // The clock reads now by reference, so changing the variable below moves time for the codes.
    codes.SetClock([&now] { return now; });

    const auto first = codes.Issue("p1");
    const auto second = codes.Issue("p2");
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    const auto stored = Engine::ReadFile(folder.Path() / "codes.json");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->find(*first), std::string::npos) << "the code itself is never stored";

    EXPECT_EQ(codes.Redeem(*first), "p1");
    EXPECT_FALSE(codes.Redeem(*first)) << "single use";
    // One second past the lifetime. The second code was never redeemed, so only its age can cause
    // the refusal.
    now += Services::AccessCodes::Lifetime + std::chrono::seconds(1);
    EXPECT_FALSE(codes.Redeem(*second)) << "expired";
    EXPECT_FALSE(codes.Redeem("00000000000000000000000000000000"));
}

TEST(LocalAuthService, TakesTheUserOnlyFromTheProfileOfAVerifiedCode)
{
    Testing::TempDir folder;
    Services::FaultPlan faults;
    // Answers are queued here with their delay ignored, and run later in the order of the calls.
    std::vector<std::function<void()>> later;
    Services::ServiceAnswers answers(
        faults, [&later](double, std::function<void()> answer) { later.push_back(answer); });
    Services::LocalProfiles profiles(folder.Path());
    Services::AccessCodes codes(folder.Path());
    Services::LocalAuthService auth(profiles, codes, answers);
    const auto profile = profiles.Create("Ari");
    ASSERT_TRUE(profile);

    std::vector<Services::AuthResult> results;
    const auto record = [&results](const Services::AuthResult& result) { results.push_back(result); };
    const auto code = codes.Issue(profile->Id);
    auth.SignInWithCode(*code, record);
    auth.SignInWithCode(*code, record);
    auth.SignInWithCode("0123456789abcdef0123456789abcdef", record);
    // Malformed text throws at once and queues no answer, so five calls give four results.
    EXPECT_THROW(auth.SignInWithCode("not a code", record), std::invalid_argument);
    // The fault lasts for one call. The next sign-in uses a fresh code, so its cancellation comes
    // from the fault alone.
    faults.Set("auth", { Services::ServiceStatus::Cancelled, 0.0, false, 1 });
    auth.SignInWithCode(*codes.Issue(profile->Id), record);
    EXPECT_TRUE(results.empty()) << "answers come later";
    for (auto& answer : later) {
        answer();
    }
    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(results[0].Status, Services::ServiceStatus::Success);
    EXPECT_EQ(results[0].UserId, profile->UserId);
    EXPECT_EQ(results[0].DisplayName, "Ari");
    EXPECT_EQ(results[1].Status, Services::ServiceStatus::InternalError) << "a used code";
    EXPECT_EQ(results[2].Status, Services::ServiceStatus::InternalError) << "an unknown code";
    EXPECT_EQ(results[3].Status, Services::ServiceStatus::Cancelled);
    EXPECT_TRUE(results[3].UserId.empty());
}

} // namespace
