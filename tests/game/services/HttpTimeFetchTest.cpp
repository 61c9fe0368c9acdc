/*
 * Fetches the time from a loopback server whose next answer each test sets beforehand, then looks
 * at the Date and Failure of the result. The server also counts requests and offers an address
 * that drops the connection, so redirects and broken transfers can be checked without an outside
 * network. The last test needs no server: it only asks CheckTimePage which addresses are
 * acceptable.
 */
#include "game/services/HttpTimeFetch.h"

#include "support/LoopbackTimeServer.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;
using Answer = Testing::LoopbackTimeServer::Answer;

// The instant that the three readable headers in the table below spell out.
const sys_seconds Expected = sys_days(year(2026) / 3 / 14) + hours(9) + minutes(26) + seconds(53);

// Passing nullopt clears DateHeader, which is how the row without a header is made; the other
// fields keep their defaults.
Answer WithDate(std::optional<std::string> header)
{
    Answer answer;
    answer.DateHeader = std::move(header);
    return answer;
}

TEST(HttpTimeFetch, OnlyASuccessfulAnswerWithAReadableDateSetsTheTime)
{
    Testing::LoopbackTimeServer server;
    struct Case {
        const char* Name;
        Answer Given;
        std::optional<sys_seconds> Date;
    };
    Answer failed;
    failed.Status = 500;
    Answer big;
    // 204,800 bytes, which the fetch must refuse as too large.
    big.BodyBytes = 200 * 1024;
    const Case cases[] = {
        { "preferred form", WithDate("Sat, 14 Mar 2026 09:26:53 GMT"), Expected },
        { "obsolete long form", WithDate("Saturday, 14-Mar-26 09:26:53 GMT"), Expected },
        { "C library form", WithDate("Sat Mar 14 09:26:53 2026"), Expected },
        { "status 500 with a date", failed, std::nullopt },
        { "no date header", WithDate(std::nullopt), std::nullopt },
        { "garbage date header", WithDate("yesterday-ish"), std::nullopt },
        { "body over the cap", big, std::nullopt },
    };
    for (const Case& test : cases) {
        // One server serves the whole table, so its answer has to be replaced before each fetch.
        server.Set(test.Given);
        const auto result = Services::FetchHttpDate(server.Url(), {});
        EXPECT_EQ(result.Date, test.Date) << test.Name << ": " << result.Failure;
        // Exactly one of the two is filled in: a date comes with an empty Failure, and a missing
        // date comes with a reason.
        EXPECT_EQ(result.Failure.empty(), test.Date.has_value()) << test.Name;
    }
}

TEST(HttpTimeFetch, ARedirectIsNotFollowed)
{
    Testing::LoopbackTimeServer server;
    Answer redirect;
    redirect.Status = 302;
    // The redirect points back at the same server, so following it would push the request count
    // past 1. The missing date alone would not prove that it was left alone.
    redirect.Location = server.Url();
    server.Set(redirect);
    EXPECT_FALSE(Services::FetchHttpDate(server.Url(), {}).Date);
    EXPECT_EQ(server.Requests(), 1);
}

TEST(HttpTimeFetch, ADroppedConnectionOrALateAnswerFails)
{
    Testing::LoopbackTimeServer server;
    EXPECT_FALSE(Services::FetchHttpDate(server.DroppingUrl(), {}).Date);
    Answer slow;
    // Five times the 300 ms timeout set below, so the fetch has to give up well before the answer
    // is sent.
    slow.Delay = milliseconds(1500);
    server.Set(slow);
    Services::TimeFetchOptions options;
    options.Timeout = milliseconds(300);
    const auto result = Services::FetchHttpDate(server.Url(), options);
    EXPECT_FALSE(result.Date);
    EXPECT_FALSE(result.Failure.empty());
}

TEST(HttpTimeFetch, PlainHttpOnlyForLoopbackAndNoOtherScheme)
{
    struct Case {
        const char* Url;
        bool Allowed;
    };
    const Case cases[] = {
        { "https://example.org/", true },
        { "http://127.0.0.1:8080/time", true },
        { "http://localhost/time", true },
        { "http://example.org/", false },
        { "http://10.0.0.1/", false },
        { "ftp://127.0.0.1/", false },
        { "file:///etc/passwd", false },
        { "not a url", false },
    };
    for (const Case& test : cases) {
        EXPECT_EQ(!Services::CheckTimePage(test.Url), test.Allowed) << test.Url;
    }
}

} // namespace
